#include "platform/files/stand_in.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace gorven {
namespace {

constexpr int kAttempts = 100;

std::string standInName(const std::string& target, uint32_t number) {
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = target.substr(folder.size());
  return folder + "." + name + ".gorven-" + std::to_string(getpid()) + "-" + std::to_string(number);
}

// Makes the file `path` anew and notes it as made, with the signals held back in between. -1 when it
// cannot be made, errno telling why.
int makeNoted(const std::string& path, FileIdentity* identity) {
  HeldSignals held;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0) {
    const int error = errno;
    unlink(path.c_str());
    ::close(fd);
    errno = error;
    return -1;
  }
  *identity = FileIdentity{info.st_dev, info.st_ino};
  noteMadeFile(path, *identity);
  return fd;
}

}  // namespace

Status makeStandIn(const PosixPath& target, StandIn* standIn) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string path = standInName(target.resolved, static_cast<uint32_t>(attempt));
    removeOnAbnormalEnd(path);
    FileIdentity identity;
    const int fd = makeNoted(path, &identity);
    if (fd >= 0) {
      *standIn = StandIn{fd, path, identity};
      return Status::OK();
    }
    const int error = errno;
    forgetOnAbnormalEnd(path);
    if (error != EEXIST) return PosixError(target.shown, error);
  }
  return PosixError(target.shown, EEXIST);
}

void discardStandIn(StandIn* standIn) {
  removeMadeFile(standIn->path);
  if (standIn->fd >= 0) ::close(standIn->fd);
  standIn->fd = -1;
}

}  // namespace gorven
