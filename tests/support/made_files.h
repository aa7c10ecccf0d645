#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/base/cleanup.h"

namespace gorven::test {

// Registers the file at `path` with the signal cleanup as one this process made, as the file system does
// for the files it makes.
inline void registerMadeFile(const std::string& path) {
  removeOnAbnormalEnd(path);
  struct stat info;
  if (stat(path.c_str(), &info) == 0) noteMadeFile(path, FileIdentity{info.st_dev, info.st_ino});
}

}  // namespace gorven::test
