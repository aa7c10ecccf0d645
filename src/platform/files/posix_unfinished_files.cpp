/*
 * Keeps no list of its own: each path is resolved, then handed to the signal cleanup.
 */
#include "platform/files/posix_unfinished_files.h"

#include "platform/base/cleanup.h"

namespace gorven {

void PosixUnfinishedFiles::markUnfinished(const std::string& path) {
  removeOnAbnormalEnd(workingDirectory_.resolve(path));
}

void PosixUnfinishedFiles::markFinished(const std::string& path) {
  forgetOnAbnormalEnd(workingDirectory_.resolve(path));
}

void PosixUnfinishedFiles::discardUnfinished(const std::string& path) {
  // Gives the path alone, without the file identity that discardStandIn passes.
  removeMadeFile(workingDirectory_.resolve(path));
}

}  // namespace gorven
