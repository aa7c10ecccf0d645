/*
 * Maps an errno value to a Status that tells a missing path from other failures.
 */
#include "platform/base/status.h"

#include <cerrno>
#include <cstring>

namespace gorven {

Status PosixError(const std::string& context, int errorNumber) {
  std::string message = context + ": " + std::strerror(errorNumber) + ".";
  // ENOTDIR counts as not found too: nothing can exist below a path component that is a plain
  // file.
  Status status = errorNumber == ENOENT || errorNumber == ENOTDIR ? Status::NotFound(std::move(message))
                                                                  : Status::IoError(std::move(message));
  status.errorNumber_ = errorNumber;
  return status;
}

}  // namespace gorven
