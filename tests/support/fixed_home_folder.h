#pragma once

#include <string>
#include <utility>

#include "platform/files/home_folder.h"

namespace gorven::test {

// A home folder that is the path it was given; without one there is none, as in memory, and a typed "~"
// stays as it is.
class FixedHomeFolder : public HomeFolder {
 public:
  explicit FixedHomeFolder(std::string path = "") : path_(std::move(path)) {}
  std::string path() override { return path_; }

 private:
  std::string path_;
};

}  // namespace gorven::test
