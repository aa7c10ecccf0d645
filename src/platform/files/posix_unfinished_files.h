#pragma once

#include <string>
#include <utility>

#include "platform/files/unfinished_files.h"
#include "platform/files/working_directory.h"

namespace gorven {

// The real registry of unfinished files: the signal cleanup's, which removes each file once the real file
// system on the same working directory has made it. Relative paths are taken from `workingDirectory`, or
// from the process's working directory at the time of the call to make it when that is empty.
class PosixUnfinishedFiles : public UnfinishedFileRegistry {
 public:
  explicit PosixUnfinishedFiles(std::string workingDirectory = "")
      : workingDirectory_(std::move(workingDirectory)) {}

  void markUnfinished(const std::string& path) override;
  void markFinished(const std::string& path) override;
  void discardUnfinished(const std::string& path) override;

 private:
  WorkingDirectory workingDirectory_;
};

}  // namespace gorven
