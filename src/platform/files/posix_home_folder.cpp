/*
 * Asks the user database only when HOME is unset or empty.
 */
#include "platform/files/posix_home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace gorven {

std::string PosixHomeFolder::path() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  // The call also returns 0 for a user without an entry, so `found` is tested too.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return "";
  return found->pw_dir;
}

}  // namespace gorven
