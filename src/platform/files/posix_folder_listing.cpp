#include "platform/files/posix_folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/base/status.h"

namespace gorven {
namespace {

// True when the entry `entry` of the open folder `directory` is a folder, or a link to one.
bool isFolder(DIR* directory, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info;
  return fstatat(dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

Status PosixFolderListing::listSubfolders(const std::string& folder, std::vector<std::string>* names) {
  names->clear();
  DIR* directory = opendir(workingDirectory_.resolveFolder(folder).c_str());
  if (directory == nullptr) return PosixError(folder, errno);
  while (const dirent* entry = readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != ".." && isFolder(directory, *entry)) names->emplace_back(name);
  }
  closedir(directory);
  std::sort(names->begin(), names->end());
  return Status::OK();
}

}  // namespace gorven
