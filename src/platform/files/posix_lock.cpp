#include "platform/files/posix_lock.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/base/cleanup.h"
#include "platform/base/system_call.h"
#include "platform/files/stand_in.h"
#include "platform/files/system_paths.h"

namespace gorven {
namespace {

// The lock file is made as a stand-in, which holds its maker's lock, and gets its process id before it
// takes the lock's name, so the file at the lock's name is always one whose holder can be told, and the
// signal cleanup knows it from before it is made. A lock file at the name whose lock can be taken was left by
// a program that has ended: whoever takes its lock removes it, and the next attempt makes a fresh one.
class PosixFileLock : public FileLock {
 public:
  // `file` is the stand-in that took the lock's name `path`.
  PosixFileLock(StandIn file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}
  // The file goes while the lock is still held, so that no one takes a lock on a file about to vanish.
  ~PosixFileLock() override {
    removeMadeFile(path_, file_.identity);
    closePlacedStandIn(&file_);
  }
  PosixFileLock(const PosixFileLock&) = delete;
  PosixFileLock& operator=(const PosixFileLock&) = delete;

 private:
  StandIn file_;
  std::string path_;
};

// The process id the holder wrote into the lock file.
int64_t holderOf(int fd) {
  std::array<char, 32> text{};
  const ssize_t n = pread(fd, text.data(), text.size() - 1, 0);
  return n > 0 ? std::strtoll(text.data(), nullptr, 10) : 0;
}

enum class Found { kNone, kHeld, kRemoved, kFailed };

// Looks at the lock file that `path` names, if any: held by a live program (its id in `*holder`), or left by
// one that has ended and now removed. A link at the lock's name is no lock and is removed too.
Found lookAtLockFile(const PosixPath& path, int64_t* holder, int* error) {
  int held = -1;
  switch (removeIfUnlocked(path.resolved, O_RDWR, F_WRLCK, &held)) {
    case LeftFile::kRemoved:
      return Found::kRemoved;
    case LeftFile::kHeld:
      *holder = holderOf(held);
      ::close(held);
      return Found::kHeld;
    case LeftFile::kFailed:
      break;
  }
  if (errno == ENOENT) return Found::kNone;
  if (errno == ELOOP) {
    unlink(path.resolved.c_str());
    return Found::kRemoved;
  }
  *error = errno;
  return Found::kFailed;
}

// Puts the stand-in at the lock's name unless a file is there: false with EEXIST when one is. A file
// system that cannot rename without replacing gets a second name, a link, instead.
bool placeWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (link(from.c_str(), to.c_str()) != 0) return false;
  unlink(from.c_str());
  return true;
}

// Makes a lock file that holds this process's lock and id and puts it at the lock's name. `*lock` stays
// null when another program put one there first.
Status makeLockFile(const PosixPath& path, std::unique_ptr<FileLock>* lock) {
  StandIn standIn;
  Status status = makeStandIn(path, &standIn);
  if (!status.ok()) return status;
  const std::string pid = std::to_string(getpid()) + "\n";
  if (writeAll(standIn.fd, pid.data(), pid.size(), 0) < pid.size()) {
    const int error = errno;
    discardStandIn(&standIn);
    return PosixError(path.shown, error);
  }
  removeOnAbnormalEnd(path.resolved);
  noteMadeFile(path.resolved, standIn.identity);
  if (!placeWithoutReplacing(standIn.path, path.resolved)) {
    const int error = errno;
    forgetOnAbnormalEnd(path.resolved);
    discardStandIn(&standIn);
    return error == EEXIST ? Status::OK() : PosixError(path.shown, error);
  }
  forgetOnAbnormalEnd(standIn.path);
  *lock = std::make_unique<PosixFileLock>(std::move(standIn), path.resolved);
  return Status::OK();
}

}  // namespace

Status lockPosixFile(const PosixPath& path, std::unique_ptr<FileLock>* lock, int64_t* holder) {
  Status refused = refuseInSystemFolders(path);
  if (!refused.ok()) return refused;
  constexpr int kAttempts = 10;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int error = 0;
    switch (lookAtLockFile(path, holder, &error)) {
      case Found::kHeld:
        return Status::InUse(path.shown + ": held by process " + std::to_string(*holder) + ".");
      case Found::kFailed:
        return PosixError(path.shown, error);
      case Found::kRemoved:
        continue;
      case Found::kNone:
        break;
    }
    std::unique_ptr<FileLock> made;
    Status status = makeLockFile(path, &made);
    if (!status.ok()) return status;
    if (made != nullptr) {
      *lock = std::move(made);
      return Status::OK();
    }
  }
  return Status::IoError(path.shown + ": the lock file keeps changing.");
}

}  // namespace gorven
