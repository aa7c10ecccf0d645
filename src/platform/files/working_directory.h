#pragma once

#include <string>

namespace gorven {

// The folder from which the real file system and its companions take relative paths. Paths are absolute
// once resolved, so that the registry of unfinished files, which a signal handler reads, names the same
// files as the calls that made them.
class WorkingDirectory {
 public:
  // `folder`, or the process's working directory at the time of the call when that is empty.
  explicit WorkingDirectory(std::string folder);

  // `path` taken from the working directory; as it is when it is absolute or the working directory could
  // not be told.
  std::string resolve(const std::string& path) const;
  // The folder `folder` as opendir and stat take it: "." for the working folder when it cannot be told.
  std::string resolveFolder(const std::string& folder) const;

 private:
  std::string folder_;  // ends in "/"; empty when it cannot be told
};

}  // namespace gorven
