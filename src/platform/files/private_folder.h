#pragma once

#include <memory>
#include <string>

#include "platform/base/cleanup.h"
#include "platform/base/status.h"

namespace gorven {

// A folder of the program's own under the system's temporary folder ($TMPDIR, else /tmp), which only the
// user can enter: for the files a command needs on its way, which must not land in the user's folders. It
// is removed with the files in it at the end of its life, and when a signal ends the program.
class PrivateFolder {
 public:
  // Makes the folder; a Status that names the temporary folder when it cannot be made.
  static Status make(std::unique_ptr<PrivateFolder>* folder);
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  // Its absolute path, ending in "/".
  const std::string& path() const { return path_; }

 private:
  PrivateFolder(std::string path, FileIdentity identity) : path_(std::move(path)), identity_(identity) {}

  std::string path_;
  FileIdentity identity_;
};

}  // namespace gorven
