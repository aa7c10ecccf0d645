#include "platform/files/private_folder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace gorven {
namespace {

// $TMPDIR when it names a folder by an absolute path, as mkdtemp(3) users take it; /tmp otherwise.
std::string temporaryFolder() {
  const char* chosen = std::getenv("TMPDIR");
  std::string folder = chosen != nullptr && chosen[0] == '/' ? chosen : "/tmp";
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

Status PrivateFolder::make(std::unique_ptr<PrivateFolder>* folder) {
  const std::string parent = temporaryFolder();
  // mkdtemp makes the folder with mode 0700, under a name no other program has; no signal falls between
  // making it and the cleanup knowing it.
  std::string path = parent + "gorven-XXXXXX";
  const HeldSignals held;
  if (mkdtemp(path.data()) == nullptr) return PosixError(parent, errno);
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) {
    Status failure = PosixError(path, errno);
    rmdir(path.c_str());
    return failure;
  }
  const FileIdentity identity{info.st_dev, info.st_ino};
  removeFolderOnAbnormalEnd(path);
  noteMadeFile(path, identity);
  folder->reset(new PrivateFolder(path + "/", identity));
  return Status::OK();
}

PrivateFolder::~PrivateFolder() { removeMadeFolder(path_.substr(0, path_.size() - 1), identity_); }

}  // namespace gorven
