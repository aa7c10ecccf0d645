#include "platform/files/working_directory.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <utility>

namespace gorven {
namespace {

// The process's working directory, ending in "/"; empty when it cannot be told.
std::string processWorkingDirectory() {
  std::array<char, PATH_MAX> directory{};
  if (getcwd(directory.data(), directory.size()) == nullptr) return "";
  return std::string(directory.data()) + "/";
}

}  // namespace

WorkingDirectory::WorkingDirectory(std::string folder)
    : folder_(folder.empty() ? processWorkingDirectory() : std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

std::string WorkingDirectory::resolve(const std::string& path) const {
  if (folder_.empty() || (!path.empty() && path.front() == '/')) return path;
  return folder_ + path;
}

std::string WorkingDirectory::resolveFolder(const std::string& folder) const {
  std::string resolved = resolve(folder);
  return resolved.empty() ? "." : resolved;
}

}  // namespace gorven
