#pragma once

#include <cstdint>
#include <memory>

#include "platform/files/file_system.h"
#include "platform/files/posix_open.h"

namespace gorven {

// Takes the lock `path` as FileSystem::lockFile says: an open-file-description lock on the file of that
// name (made when missing), which also holds the holder's process id as text; the file is removed when the
// lock is released, and also when a signal ends the program.
Status lockPosixFile(const PosixPath& path, std::unique_ptr<FileLock>* lock, int64_t* holder);

}  // namespace gorven
