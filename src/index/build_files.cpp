#include "index/build_files.h"

#include <array>

#include "app/session.h"
#include "index/index_lines.h"
#include "platform/cleanup.h"

namespace gorven {

namespace {

constexpr std::array<const char*, 2> kTemporaryFiles = {kVisitingOrderFileName, kSortedLinesFileName};

}  // namespace

UnfinishedBuildFiles::UnfinishedBuildFiles(FileSystem& files) : files_(files) {
  removeOnAbnormalEnd(kIndexFileName);
  for (const char* name : kTemporaryFiles) removeOnAbnormalEnd(name);
}

// Runs while an exception unwinds the build, so nothing may be asked: a file that cannot be deleted, or
// was never made, is left as it is.
UnfinishedBuildFiles::~UnfinishedBuildFiles() {
  if (!indexKept_) {
    files_.deleteFile(kIndexFileName);
    forgetOnAbnormalEnd(kIndexFileName);
  }
  if (!temporaryFilesDeleted_) {
    for (const char* name : kTemporaryFiles) {
      files_.deleteFile(name);
      forgetOnAbnormalEnd(name);
    }
  }
}

void UnfinishedBuildFiles::keepIndex() {
  forgetOnAbnormalEnd(kIndexFileName);
  indexKept_ = true;
}

void UnfinishedBuildFiles::deleteTemporaryFiles(Recovery& recovery) {
  for (const char* name : kTemporaryFiles) {
    recovery.perform([&] { return files_.deleteFile(name); });
    forgetOnAbnormalEnd(name);
  }
  temporaryFilesDeleted_ = true;
}

}  // namespace gorven
