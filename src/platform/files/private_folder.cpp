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

bool namesFolder(const std::string& path, FileIdentity identity) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && info.st_dev == identity.device && info.st_ino == identity.inode;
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

PrivateFolder::~PrivateFolder() {
  const std::string path = path_.substr(0, path_.size() - 1);
  forgetOnAbnormalEnd(path);
  if (namesFolder(path, identity_)) removeFolderAndFiles(path.c_str());
}

}  // namespace gorven
