#pragma once

#include <string>

#include "platform/status.h"

namespace gorven {

// Opens `path` with the open(2) `flags` and refuses anything that is not a regular file. The open never
// blocks, so a named pipe or a device where a file should be cannot make the program wait for ever.
Status openRegularFile(const std::string& path, int flags, int* fd);

}  // namespace gorven
