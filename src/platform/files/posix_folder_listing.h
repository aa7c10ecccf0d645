#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/files/folder_listing.h"
#include "platform/files/working_directory.h"

namespace gorven {

// The real folders. Relative folders are taken from `workingDirectory`, or from the process's working
// directory at the time of the call to make it when that is empty.
class PosixFolderListing : public FolderListing {
 public:
  explicit PosixFolderListing(std::string workingDirectory = "")
      : workingDirectory_(std::move(workingDirectory)) {}

  Status listSubfolders(const std::string& folder, std::vector<std::string>* names) override;

 private:
  WorkingDirectory workingDirectory_;
};

}  // namespace gorven
