#pragma once

#include <string>

#include "platform/base/status.h"

namespace gorven {

// A path as the file system reaches it (resolved against its working folder, absolute) and as failures
// name it (as the program gave it, as the user knows it).
struct PosixPath {
  std::string resolved;
  std::string shown;
};

// Opens `path` with the open(2) `flags` and refuses anything that is not a regular file. The open never
// blocks, so a named pipe or a device where a file should be cannot make the program wait for ever.
Status openRegularFile(const PosixPath& path, int flags, int* fd);

}  // namespace gorven
