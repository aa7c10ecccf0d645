#include "platform/files/posix_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace gorven {

Status openRegularFile(const PosixPath& path, int flags, int* fd) {
  const int opened = ::open(path.resolved.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (opened < 0) return PosixError(path.shown, errno);
  struct stat info;
  const int error = fstat(opened, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
  if (error != 0 || !S_ISREG(info.st_mode)) {
    ::close(opened);
    if (error == 0) return Status::IoError(path.shown + ": Not a regular file.");
    return PosixError(path.shown, error);
  }
  // Reads and writes of a regular file never block; the flag is cleared all the same.
  fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  *fd = opened;
  return Status::OK();
}

}  // namespace gorven
