#pragma once

#include <memory>
#include <string>

#include "platform/files/checked_files.h"
#include "platform/files/file_system.h"
#include "platform/files/posix_unfinished_files.h"

namespace gorven::bench {

// The real file system on a folder, as the program's modules take it: a failure ends the benchmark with
// std::runtime_error. Its registry of unfinished files is the real one on the same folder.
struct CheckedDisk {
  explicit CheckedDisk(const std::string& folder);

  std::unique_ptr<FileSystem> disk;
  CheckedFileSystem files;
  PosixUnfinishedFiles unfinished;
};

}  // namespace gorven::bench
