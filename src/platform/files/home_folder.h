#pragma once

#include <string>

namespace gorven {

// The user's home folder, which a typed "~" names.
class HomeFolder {
 public:
  virtual ~HomeFolder() = default;
  // Its path; empty when it cannot be told.
  virtual std::string path() = 0;
};

}  // namespace gorven
