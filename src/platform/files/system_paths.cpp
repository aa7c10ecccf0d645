#include "platform/files/system_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace gorven {
namespace {

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The descriptor number `digits` names; one beyond any descriptor when it is too large for a number.
int descriptorNumber(std::string_view digits) {
  int number = INT_MAX;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) return INT_MAX;
  return number;
}

// The names the shell knows whether the system has them or not: /dev/stdin, /dev/stdout, /dev/stderr,
// /dev/fd/N and /proc/self/fd/N.
std::optional<int> standardName(std::string_view path) {
  static constexpr std::string_view kStandard[] = {"/dev/stdin", "/dev/stdout", "/dev/stderr"};
  for (int fd = 0; fd < 3; ++fd) {
    if (path == kStandard[fd]) return fd;
  }
  for (std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (path.starts_with(folder) && isDigits(path.substr(folder.size())))
      return descriptorNumber(path.substr(folder.size()));
  }
  return std::nullopt;
}

// Whether `folder`, links resolved, is the folder of this process's descriptors: /proc/PID/fd, or the
// same of one of its threads, /proc/PID/task/TID/fd.
bool isOwnDescriptorFolder(std::string_view folder) {
  const std::string process = "/proc/" + std::to_string(getpid()) + "/";
  if (!folder.starts_with(process)) return false;
  folder.remove_prefix(process.size());
  if (folder == "fd") return true;
  if (!folder.starts_with("task/") || !folder.ends_with("/fd")) return false;
  return isDigits(folder.substr(5, folder.size() - 8));
}

struct SplitPath {
  std::string folder;  // "." for a name alone
  std::string name;
};

SplitPath split(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The folder with its links resolved; empty when it cannot be resolved (it is not there).
std::string resolvedFolder(const std::string& folder) {
  std::array<char, PATH_MAX> real{};
  return realpath(folder.c_str(), real.data()) != nullptr ? std::string(real.data()) : std::string();
}

// The system folder, "/dev" or "/proc", that the resolved folder `folder` lies in; empty for none.
std::string_view systemFolderOf(std::string_view folder) {
  for (std::string_view system : {"/dev", "/proc"}) {
    if (folder.starts_with(system) && (folder.size() == system.size() || folder[system.size()] == '/'))
      return system;
  }
  return {};
}

}  // namespace

int descriptorNamedBy(const std::string& path) {
  std::string step = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    if (const std::optional<int> fd = standardName(step)) return *fd;
    const SplitPath parts = split(step);
    const std::string folder = resolvedFolder(parts.folder);
    if (folder.empty()) return -1;
    if (isOwnDescriptorFolder(folder) && isDigits(parts.name)) return descriptorNumber(parts.name);
    const std::string resolved = (folder == "/" ? "" : folder) + "/" + parts.name;
    struct stat info;
    if (lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return -1;
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlink(resolved.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<size_t>(length) >= target.size()) return -1;
    const std::string linked(target.data(), static_cast<size_t>(length));
    if (linked.front() == '/') {
      step = linked;
    } else {
      step = folder;
      step += '/';
      step += linked;
    }
  }
  return -1;
}

Status refuseInSystemFolders(const PosixPath& path) {
  const std::string_view system = systemFolderOf(resolvedFolder(split(path.resolved).folder));
  if (system.empty()) return Status::OK();
  return Status::IoError(path.shown + ": no file is made, replaced or removed in " + std::string(system) +
                         ".");
}

}  // namespace gorven
