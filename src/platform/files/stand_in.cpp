#include "platform/files/stand_in.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/files/system_paths.h"

namespace gorven {
namespace {

// Names are numbered from 0; after the first few, all taken, the numbers are random, so that names put in
// the way ahead of time cannot keep the program from writing.
constexpr int kNumberedAttempts = 10;
constexpr int kAttempts = 1000;
constexpr std::string_view kMark = ".gorven-";

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// ".NAME.gorven-PID-N" beside the target. A name too long to leave room for the rest within the longest
// name a folder takes keeps only its start, cut between characters, so that a target of any name that fits
// has a stand-in.
std::string standInName(const std::string& target, uint32_t number) {
  const std::string folder = folderOf(target);
  std::string name = target.substr(folder.size());
  const std::string mark = std::string(kMark) + std::to_string(getpid()) + "-" + std::to_string(number);
  const size_t room = NAME_MAX - 1 - mark.size();
  if (name.size() > room) {
    size_t cut = room;
    while (cut > 1 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return folder + "." + name + mark;
}

uint32_t numberOf(int attempt) {
  auto number = static_cast<uint32_t>(attempt);
  // A failed call leaves the attempt's own number.
  if (attempt >= kNumberedAttempts) (void)!getrandom(&number, sizeof number, 0);
  return number;
}

bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// ".NAME.gorven-PID-N", the name standInName gives.
bool isStandInName(std::string_view name) {
  const size_t mark = name.rfind(kMark);
  if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return false;
  const std::string_view numbers = name.substr(mark + kMark.size());
  const size_t dash = numbers.find('-');
  return dash != std::string_view::npos && isDigits(numbers.substr(0, dash)) &&
         isDigits(numbers.substr(dash + 1));
}

// Takes a lock on the whole of `fd`'s file: a write lock for its maker, a read lock for one who only looks
// whether anyone holds it. Fails with EAGAIN (or EACCES) while a conflicting lock is held.
bool takeLock(int fd, short type) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &range) == 0;
}

bool isHeld(int error) { return error == EAGAIN || error == EACCES; }

FileIdentity identityOf(const struct stat& info) { return FileIdentity{info.st_dev, info.st_ino}; }

// Makes the file `path` anew and notes it as made, with the signals held back in between. -1 when it
// cannot be made, errno telling why.
int makeNoted(const std::string& path, FileIdentity* identity) {
  HeldSignals held;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0) {
    const int error = errno;
    unlink(path.c_str());
    ::close(fd);
    errno = error;
    return -1;
  }
  *identity = identityOf(info);
  noteMadeFile(path, *identity);
  return fd;
}

// Locks the stand-in `made`, just made at `path`. False when another program took its lock first, or took it
// and removed the file, before this one could: the file is that program's to remove. A file system without
// locks leaves the stand-in unlocked, and then no one removes it but its maker.
bool lockMadeFile(int fd, const std::string& path, FileIdentity made) {
  if (!takeLock(fd, F_WRLCK)) return !isHeld(errno);
  return namesFile(path.c_str(), made);
}

// Gives the stand-in open at `fd` the mode of the file `target` it is to replace, and its owner and group
// where the process may give them; a new file keeps the mode it was made with. A link at the target's name is
// replaced as it is, so it gives nothing.
void takeOverAttributes(int fd, const std::string& target) {
  struct stat replaced;
  if (lstat(target.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode)) return;
  // Only the superuser may give a file away; anyone may give it one of their own groups.
  if (fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
    (void)!fchown(fd, static_cast<uid_t>(-1), replaced.st_gid);
  }
  // After the owner, since a change of owner clears the set-id bits.
  (void)!fchmod(fd, replaced.st_mode & 07777);
}

}  // namespace

Status makeStandIn(const PosixPath& target, StandIn* standIn) {
  Status refused = refuseInSystemFolders(target);
  if (!refused.ok()) return refused;
  struct stat named;
  if (stat(target.resolved.c_str(), &named) == 0 && S_ISDIR(named.st_mode))
    return PosixError(target.shown, EISDIR);
  removeAbandonedStandIns(folderOf(target.resolved));
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string path = standInName(target.resolved, numberOf(attempt));
    removeOnAbnormalEnd(path);
    FileIdentity identity;
    const int fd = makeNoted(path, &identity);
    const int error = errno;
    if (fd >= 0 && lockMadeFile(fd, path, identity)) {
      const int holder = fcntl(fd, F_DUPFD_CLOEXEC, 0);
      if (holder >= 0) {
        *standIn = StandIn{fd, holder, path, identity};
        return Status::OK();
      }
      *standIn = StandIn{fd, -1, path, identity};
      const int dupError = errno;
      discardStandIn(standIn);
      return PosixError(target.shown, dupError);
    }
    forgetOnAbnormalEnd(path);
    if (fd >= 0) {
      ::close(fd);
    } else if (error != EEXIST) {
      return PosixError(target.shown, error);
    }
  }
  return PosixError(target.shown, EEXIST);
}

namespace {

// StandInFile::place(). The target, when the signal cleanup knows it as unfinished, is known as made by
// this process from just before the rename.
Status placeStandIn(StandIn* standIn, const PosixPath& target) {
  takeOverAttributes(standIn->holder, target.resolved);
  if (standIn->fd >= 0) {
    const int result = ::close(standIn->fd);
    standIn->fd = -1;
    if (result != 0) return PosixError(target.shown, errno);
  }
  noteMadeFile(target.resolved, standIn->identity);
  if (rename(standIn->path.c_str(), target.resolved.c_str()) != 0) return PosixError(target.shown, errno);
  forgetOnAbnormalEnd(standIn->path);
  closePlacedStandIn(standIn);
  return Status::OK();
}

}  // namespace

Status StandInFile::place() {
  Status status = placeStandIn(&standIn_, target_);
  placed_ = status.ok();
  return status;
}

Status StandInFile::closedFailure() const { return Status::IoError(target_.shown + ": file is closed."); }

void discardStandIn(StandIn* standIn) {
  removeMadeFile(standIn->path, standIn->identity);
  closePlacedStandIn(standIn);
}

void closePlacedStandIn(StandIn* standIn) {
  for (int* fd : {&standIn->fd, &standIn->holder}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

void removeAbandonedStandIns(const std::string& folder) {
  DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
  if (directory == nullptr) return;
  while (const dirent* entry = readdir(directory)) {
    if (isStandInName(entry->d_name)) removeIfUnlocked(folder + entry->d_name, O_RDONLY, F_RDLCK, nullptr);
  }
  closedir(directory);
}

LeftFile removeIfUnlocked(const std::string& path, int access, short type, int* held) {
  const int fd = ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return LeftFile::kFailed;
  struct stat opened {};
  LeftFile found = LeftFile::kRemoved;
  int error = 0;
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    error = S_ISDIR(opened.st_mode) ? EISDIR : EINVAL;
    found = LeftFile::kFailed;
  } else if (!takeLock(fd, type)) {
    error = errno;
    found = isHeld(error) ? LeftFile::kHeld : LeftFile::kFailed;
  } else if (namesFile(path.c_str(), identityOf(opened))) {
    unlink(path.c_str());
  }
  if (found == LeftFile::kHeld && held != nullptr) {
    *held = fd;
  } else {
    ::close(fd);
  }
  if (found == LeftFile::kFailed) errno = error;
  return found;
}

}  // namespace gorven
