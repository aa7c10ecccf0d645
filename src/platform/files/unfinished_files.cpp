#include "platform/files/unfinished_files.h"

#include <algorithm>

namespace gorven {

UnfinishedFiles::UnfinishedFiles(UnfinishedFileRegistry& registry, std::initializer_list<std::string> paths)
    : registry_(registry), paths_(paths) {
  for (const std::string& path : paths_) registry_.markUnfinished(path);
}

UnfinishedFiles::~UnfinishedFiles() {
  for (const std::string& path : paths_) registry_.discardUnfinished(path);
}

void UnfinishedFiles::finish(const std::string& path) {
  registry_.markFinished(path);
  std::erase(paths_, path);
}

}  // namespace gorven
