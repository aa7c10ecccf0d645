#pragma once

#include <string>

#include "platform/files/home_folder.h"

namespace gorven {

// The real home folder: $HOME, as the shell takes it for "~"; without it, the home folder the user
// database gives.
class PosixHomeFolder : public HomeFolder {
 public:
  std::string path() override;
};

}  // namespace gorven
