#pragma once

#include <string>
#include <vector>

#include "platform/base/status.h"

namespace gorven {

// The folders that a folder holds, from which a typed folder name is completed.
class FolderListing {
 public:
  virtual ~FolderListing() = default;
  // The names of the folders in `folder` (empty for the working directory, or ending in "/"), links to
  // folders among them, "." and ".." left out, sorted.
  virtual Status listSubfolders(const std::string& folder, std::vector<std::string>* names) = 0;
};

}  // namespace gorven
