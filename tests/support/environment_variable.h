#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace gorven::test {

// An environment variable of the test's process set to `value` (unset for null) for the object's life, and
// as it was afterwards.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* kept = std::getenv(name)) kept_ = kept;
    value == nullptr ? unsetenv(name) : setenv(name, value, 1);
  }
  ~EnvironmentVariable() { kept_ ? setenv(name_.c_str(), kept_->c_str(), 1) : unsetenv(name_.c_str()); }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> kept_;
};

}  // namespace gorven::test
