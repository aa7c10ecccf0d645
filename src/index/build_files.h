#pragma once

#include "app/recovery.h"
#include "platform/file_system.h"

namespace gorven {

// The files an index build makes in the working directory: gorven.idx and the two temporary line files.
// Until the build has finished with them, the end of the guard's life removes them, whether a failure
// followed by abort, the end of input or any other exception unwinds the build; a signal that kills the
// program removes them too. So a later run never finds an unsorted or partial gorven.idx.
class UnfinishedBuildFiles {
 public:
  explicit UnfinishedBuildFiles(FileSystem& files);
  ~UnfinishedBuildFiles();
  UnfinishedBuildFiles(const UnfinishedBuildFiles&) = delete;
  UnfinishedBuildFiles& operator=(const UnfinishedBuildFiles&) = delete;

  // gorven.idx is complete and sorted: it stays, whatever happens afterwards.
  void keepIndex();
  // Deletes the temporary files, newdat.tmp first; a failure goes to the recovery point.
  void deleteTemporaryFiles(Recovery& recovery);

 private:
  FileSystem& files_;
  bool indexKept_ = false;
  bool temporaryFilesDeleted_ = false;
};

}  // namespace gorven
