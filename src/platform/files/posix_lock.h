#pragma once

#include <cstdint>
#include <memory>

#include "platform/files/file_system.h"
#include "platform/files/posix_open.h"

namespace gorven {

// Takes the lock `path` as FileSystem::lockFile says: an open-file-description lock on the file of that
// name, which holds the holder's process id as text from the moment it has the name; the file is removed
// when the lock is released, and also when a signal ends the program. A file at the name whose lock can be
// taken, left by a program that has ended, is replaced.
Status lockPosixFile(const PosixPath& path, std::unique_ptr<FileLock>* lock, int64_t* holder);

}  // namespace gorven
