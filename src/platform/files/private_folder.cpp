#include "platform/files/private_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>

#include "platform/base/cleanup.h"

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
  // mkdtemp makes the folder with mode 0700, under a name no other program has.
  std::string path = parent + "gorven-XXXXXX";
  if (mkdtemp(path.data()) == nullptr) return PosixError(parent, errno);
  removeFolderOnAbnormalEnd(path);
  folder->reset(new PrivateFolder(path + "/"));
  return Status::OK();
}

PrivateFolder::~PrivateFolder() {
  const std::string path = path_.substr(0, path_.size() - 1);
  removeFolderAndFiles(path.c_str());
  forgetFolderOnAbnormalEnd(path);
}

}  // namespace gorven
