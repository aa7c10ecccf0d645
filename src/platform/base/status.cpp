#include "platform/base/status.h"

#include <cerrno>
#include <cstring>

namespace gorven {

Status PosixError(const std::string& context, int errorNumber) {
  std::string message = context + ": " + std::strerror(errorNumber) + ".";
  if (errorNumber == ENOENT || errorNumber == ENOTDIR) return Status::NotFound(message);
  return Status::IoError(message);
}

}  // namespace gorven
