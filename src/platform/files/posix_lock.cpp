#include "platform/files/posix_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/base/cleanup.h"

namespace gorven {
namespace {

class PosixFileLock : public FileLock {
 public:
  PosixFileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) { removeOnAbnormalEnd(path_); }
  // The file goes while the lock is still held, so that no one takes a lock on a file about to vanish.
  ~PosixFileLock() override {
    unlink(path_.c_str());
    forgetOnAbnormalEnd(path_);
    ::close(fd_);
  }
  PosixFileLock(const PosixFileLock&) = delete;
  PosixFileLock& operator=(const PosixFileLock&) = delete;

 private:
  int fd_;
  std::string path_;
};

// The process id the holder wrote into the lock file; 0 when it has not written it yet.
int64_t holderOf(int fd) {
  std::array<char, 32> text{};
  const ssize_t n = pread(fd, text.data(), text.size() - 1, 0);
  return n > 0 ? std::strtoll(text.data(), nullptr, 10) : 0;
}

// True when `fd` is still the file that `path` names: the last holder may have removed the file between
// our open and our lock, and a lock on a removed file locks nothing.
bool stillNamed(int fd, const std::string& path) {
  struct stat opened;
  struct stat named;
  return fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace

Status lockPosixFile(const PosixPath& path, std::unique_ptr<FileLock>* lock, int64_t* holder) {
  constexpr int kAttempts = 10;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int fd = ::open(path.resolved.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return PosixError(path.shown, errno);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (fcntl(fd, F_OFD_SETLK, &range) != 0) {
      const int error = errno;
      if (error == EACCES || error == EAGAIN) *holder = holderOf(fd);
      ::close(fd);
      if (error == EACCES || error == EAGAIN) {
        return Status::InUse(path.shown + ": held by process " + std::to_string(*holder) + ".");
      }
      return PosixError(path.shown, error);
    }
    if (stillNamed(fd, path.resolved)) {
      const std::string pid = std::to_string(getpid()) + "\n";
      if (ftruncate(fd, 0) != 0 ||
          pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        const int error = errno;
        ::close(fd);
        return PosixError(path.shown, error);
      }
      *lock = std::make_unique<PosixFileLock>(fd, path.resolved);
      return Status::OK();
    }
    ::close(fd);
  }
  return Status::IoError(path.shown + ": the lock file keeps changing.");
}

}  // namespace gorven
