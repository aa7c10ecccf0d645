#pragma once

#include <memory>
#include <string>

#include "platform/files/file_system.h"
#include "platform/files/posix_open.h"

namespace gorven {

// Opens the record file `path` for kReadOnly or kCreate. Read-only files are read through a memory map; a
// file cut short under the map by another program reads as zeros beyond its new end, as any record beyond
// the end does. Created files are written to a stand-in beside `path` (see stand_in.h) that takes its name
// when they are finished, and keep one window of records in memory, so that sequential writes and reads cost
// one system call per window.
Status openPosixRecordFile(const PosixPath& path, size_t recordLength, FileSystem::Access access,
                           std::unique_ptr<RecordFile>* file);

}  // namespace gorven
