#pragma once

#include <memory>
#include <string>

#include "platform/files/file_system.h"

namespace gorven {

// The real file system. Relative paths are taken from `workingDirectory`, or from the process's working
// directory at the time of the call to make it when that is empty.
std::unique_ptr<FileSystem> makePosixFileSystem(std::string workingDirectory = "");

}  // namespace gorven
