#include "platform/files/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/base/cleanup.h"
#include "platform/files/descriptor_writer.h"
#include "platform/files/posix_lock.h"
#include "platform/files/posix_record_file.h"
#include "platform/files/posix_text_file.h"
#include "platform/files/system_paths.h"

namespace gorven {
namespace {

// The smallest name in `folder` that differs from `name` only in letter case, so that the choice does
// not depend on the order of the folder's entries.
std::optional<std::string> nameIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = readdir(directory)) {
    std::string_view candidate = entry->d_name;
    if (sameNameIgnoringCase(candidate, name) && (!found || candidate < *found))
      found = std::string(candidate);
  }
  closedir(directory);
  return found;
}

// True when the entry `entry` of the open folder `directory` is a folder, or a link to one.
bool isFolder(DIR* directory, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info;
  return fstatat(dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

// The process's working directory, ending in "/"; empty when it cannot be told.
std::string processWorkingDirectory() {
  std::array<char, PATH_MAX> directory{};
  if (getcwd(directory.data(), directory.size()) == nullptr) return "";
  return std::string(directory.data()) + "/";
}

class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(std::string workingDirectory)
      : workingDirectory_(workingDirectory.empty() ? processWorkingDirectory()
                                                   : std::move(workingDirectory)) {
    if (!workingDirectory_.empty() && workingDirectory_.back() != '/') workingDirectory_ += '/';
  }

  Status openRecordFile(const std::string& path, size_t recordLength, Access access,
                        std::unique_ptr<RecordFile>* file) override {
    if (access == Access::kReadIfPresent) {
      Status status = openPosixRecordFile(named(path), recordLength, Access::kReadOnly, file);
      if (!status.isNotFound()) return status;
      *file = makeEmptyRecordFile(recordLength);
      return Status::OK();
    }
    return openPosixRecordFile(named(path), recordLength, access, file);
  }

  Status createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) override {
    return createPosixTextFile(named(path), "\r\n", file);
  }

  Status createByteFile(const std::string& path, std::unique_ptr<TextWriter>* file) override {
    return createPosixTextFile(named(path), "", file);
  }

  Status openTextFile(const std::string& path, std::unique_ptr<TextReader>* file) override {
    return openPosixTextFile(named(path), file);
  }

  Status openDeviceForWriting(const std::string& path, const std::string& lineEnd,
                              std::unique_ptr<TextWriter>* file) override {
    return openDeviceWriter(resolve(path), path, lineEnd, file);
  }

  Status checkWritable(const std::string& path) override {
    const std::string resolved = resolve(path);
    struct stat info;
    if (lstat(resolved.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return Status::OK();
    if (faccessat(AT_FDCWD, resolved.c_str(), W_OK, AT_EACCESS) != 0) return PosixError(path, errno);
    return Status::OK();
  }

  Status deleteFile(const std::string& path) override {
    Status refused = refuseInSystemFolders(named(path));
    if (!refused.ok()) return refused;
    if (unlink(resolve(path).c_str()) != 0) return PosixError(path, errno);
    return Status::OK();
  }

  bool fileExists(const std::string& path) override {
    struct stat info;
    return stat(resolve(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
  }

  Status checkFolder(const std::string& folder) override {
    const std::string resolved = resolveFolder(folder);
    struct stat info;
    if (stat(resolved.c_str(), &info) != 0) return PosixError(folder, errno);
    if (!S_ISDIR(info.st_mode)) return PosixError(folder, ENOTDIR);
    DIR* directory = opendir(resolved.c_str());
    if (directory == nullptr) return PosixError(folder, errno);
    closedir(directory);
    return Status::OK();
  }

  Status fileInfo(const std::string& path, FileInfo* info) override {
    struct stat status;
    if (stat(resolve(path).c_str(), &status) != 0) return PosixError(path, errno);
    info->size = static_cast<uint64_t>(status.st_size);
    info->modifiedNanoseconds = int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
    info->device = status.st_dev;
    info->inode = status.st_ino;
    return Status::OK();
  }

  std::string absoluteFolder(const std::string& folder) override {
    std::array<char, PATH_MAX> real{};
    std::string resolved =
        realpath(resolveFolder(folder).c_str(), real.data()) != nullptr ? real.data() : resolve(folder);
    if (resolved.empty() || resolved.back() != '/') resolved += '/';
    return resolved;
  }

  Status lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, int64_t* holder) override {
    return lockPosixFile(named(path), lock, holder);
  }

  std::string findInFolder(const std::string& folder, std::string_view name) override {
    std::string exact = folder + std::string(name);
    struct stat info;
    if (lstat(resolve(exact).c_str(), &info) == 0) return exact;
    std::optional<std::string> found = nameIgnoringCase(resolveFolder(folder), name);
    return found ? folder + *found : exact;
  }

  Status listSubfolders(const std::string& folder, std::vector<std::string>* names) override {
    names->clear();
    DIR* directory = opendir(resolveFolder(folder).c_str());
    if (directory == nullptr) return PosixError(folder, errno);
    while (const dirent* entry = readdir(directory)) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != ".." && isFolder(directory, *entry)) names->emplace_back(name);
    }
    closedir(directory);
    std::sort(names->begin(), names->end());
    return Status::OK();
  }

  // $HOME, as the shell takes it for "~"; without it, the home folder the user database gives.
  std::string homeFolder() override {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
      return "";
    return found->pw_dir;
  }

  void markUnfinished(const std::string& path) override { removeOnAbnormalEnd(resolve(path)); }
  void markFinished(const std::string& path) override { forgetOnAbnormalEnd(resolve(path)); }
  void discardUnfinished(const std::string& path) override { removeMadeFile(resolve(path)); }

 private:
  // Paths are absolute once resolved, so that the registry of unfinished files, which a signal handler
  // reads, names the same files as the calls that made them.
  PosixPath named(const std::string& path) const { return PosixPath{resolve(path), path}; }

  std::string resolve(const std::string& path) const {
    if (workingDirectory_.empty() || (!path.empty() && path.front() == '/')) return path;
    return workingDirectory_ + path;
  }

  // The folder `folder` as opendir and stat take it: "." for the working folder when it cannot be told.
  std::string resolveFolder(const std::string& folder) const {
    std::string resolved = resolve(folder);
    return resolved.empty() ? "." : resolved;
  }

  std::string workingDirectory_;
};

}  // namespace

std::unique_ptr<FileSystem> makePosixFileSystem(std::string workingDirectory) {
  return std::make_unique<PosixFileSystem>(std::move(workingDirectory));
}

}  // namespace gorven
