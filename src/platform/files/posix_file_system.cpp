/*
 * Carries out the file system calls on POSIX, taking each given path through the working directory
 * fixed at construction before the system sees it. Opening, creating and locking are handed to
 * helpers, which get the resolved path together with the path as given, so that they act on the
 * one and name the other in failures. Questions about files and folders are answered here by
 * direct system calls. No result is kept between calls, so an answer such as fileExists() can be
 * out of date by the time it is used.
 */
#include "platform/files/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/files/descriptor_writer.h"
#include "platform/files/posix_lock.h"
#include "platform/files/posix_record_file.h"
#include "platform/files/posix_text_file.h"
#include "platform/files/system_paths.h"
#include "platform/files/working_directory.h"

namespace gorven {
namespace {

// The smallest name in `folder` that differs from `name` only in letter case, so that the choice does
// not depend on the order of the folder's entries.
std::optional<std::string> nameIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* directory = opendir(folder.c_str());
  // A folder that cannot be opened gives the same answer as one without a match, so the caller
  // falls back to the exact name.
  if (directory == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = readdir(directory)) {
    std::string_view candidate = entry->d_name;
    // With "Data.txt" and "DATA.txt" in the folder, a search for "data.txt" gives "DATA.txt", as
    // 'A' sorts before 'a'. The name is copied because the next readdir() may overwrite the entry.
    if (sameNameIgnoringCase(candidate, name) && (!found || candidate < *found))
      found = std::string(candidate);
  }
  closedir(directory);
  return found;
}

class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(std::string workingDirectory) : workingDirectory_(std::move(workingDirectory)) {}

  Status openRecordFile(const std::string& path, size_t recordLength, Access access,
                        std::unique_ptr<RecordFile>* file) override {
    if (access == Access::kReadIfPresent) {
      Status status = openPosixRecordFile(named(path), recordLength, Access::kReadOnly, file);
      // Only a missing file is replaced by an empty one; a file that is there but cannot be opened
      // still fails, so that it is not mistaken for one without records.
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
    // lstat() looks at a link itself, so a link passes even when its target may not be written.
    if (lstat(resolved.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return Status::OK();
    // AT_EACCESS asks for the effective user and group, which decide a real open; the default
    // would ask for the real ones.
    if (faccessat(AT_FDCWD, resolved.c_str(), W_OK, AT_EACCESS) != 0) return PosixError(path, errno);
    return Status::OK();
  }

  Status deleteFile(const std::string& path) override {
    Status refused = refuseInSystemFolders(named(path));
    if (!refused.ok()) return refused;
    // unlink() removes a link itself and leaves its target alone.
    if (unlink(resolve(path).c_str()) != 0) return PosixError(path, errno);
    return Status::OK();
  }

  bool fileExists(const std::string& path) override {
    struct stat info;
    // stat() follows links, so a link whose target is gone counts as missing, while a device or a
    // pipe counts as a file.
    return stat(resolve(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
  }

  Status checkFolder(const std::string& folder) override {
    const std::string resolved = resolveFolder(folder);
    struct stat info;
    if (stat(resolved.c_str(), &info) != 0) return PosixError(folder, errno);
    if (!S_ISDIR(info.st_mode)) return PosixError(folder, ENOTDIR);
    // stat() succeeds on a folder without read permission, so only opening it shows that it can be
    // listed.
    DIR* directory = opendir(resolved.c_str());
    if (directory == nullptr) return PosixError(folder, errno);
    closedir(directory);
    return Status::OK();
  }

  Status fileInfo(const std::string& path, FileInfo* info) override {
    struct stat status;
    if (stat(resolve(path).c_str(), &status) != 0) return PosixError(path, errno);
    info->size = static_cast<uint64_t>(status.st_size);
    // The seconds are widened before they are multiplied: 2 s and 5 ns give 2000000005.
    info->modifiedNanoseconds = int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
    info->device = status.st_dev;
    info->inode = status.st_ino;
    return Status::OK();
  }

  std::string absoluteFolder(const std::string& folder) override {
    std::array<char, PATH_MAX> real{};
    // realpath() fails for a folder that does not exist, which then keeps its resolved form with
    // links left as they are.
    std::string resolved =
        realpath(resolveFolder(folder).c_str(), real.data()) != nullptr ? real.data() : resolve(folder);
    // The root already ends in a slash and stays "/", while "/tmp" becomes "/tmp/".
    if (resolved.empty() || resolved.back() != '/') resolved += '/';
    return resolved;
  }

  Status lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, int64_t* holder) override {
    return lockPosixFile(named(path), lock, holder);
  }

  std::string findInFolder(const std::string& folder, std::string_view name) override {
    std::string exact = folder + std::string(name);
    struct stat info;
    // lstat() lets a link with a missing target still win as the exact name.
    if (lstat(resolve(exact).c_str(), &info) == 0) return exact;
    std::optional<std::string> found = nameIgnoringCase(resolveFolder(folder), name);
    // The result is built on `folder` as given, not on its resolved form, so later failures show
    // the path the user knows.
    return found ? folder + *found : exact;
  }

 private:
  PosixPath named(const std::string& path) const { return PosixPath{resolve(path), path}; }

  std::string resolve(const std::string& path) const { return workingDirectory_.resolve(path); }
  std::string resolveFolder(const std::string& folder) const {
    return workingDirectory_.resolveFolder(folder);
  }

  WorkingDirectory workingDirectory_;
};

}  // namespace

std::unique_ptr<FileSystem> makePosixFileSystem(std::string workingDirectory) {
  return std::make_unique<PosixFileSystem>(std::move(workingDirectory));
}

}  // namespace gorven
