/*
 * Checks that the reported home path follows HOME when it names a folder, and matches the user
 * database's entry when HOME is empty or unset.
 */
#include "platform/files/posix_home_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "tests/support/environment_variable.h"

namespace gorven::test {
namespace {

// The home folder the user database gives for this process's user.
std::string usersHome() {
  const passwd* entry = getpwuid(getuid());
  // A user id without an entry gives null, which must not be dereferenced.
  return entry == nullptr ? "" : entry->pw_dir;
}

TEST(PosixHomeFolderTest, HomeIsTheHomeFolderAndWithoutItTheUserDatabaseTells) {
  {
    EnvironmentVariable home("HOME", "/home/anna");
    EXPECT_EQ(PosixHomeFolder().path(), "/home/anna");
  }
  // The cast lets both list elements deduce as const char*; a bare nullptr would not compile.
  for (const char* unset : {"", static_cast<const char*>(nullptr)}) {
    EnvironmentVariable home("HOME", unset);
    EXPECT_EQ(PosixHomeFolder().path(), usersHome()) << (unset == nullptr ? "unset" : "empty");
  }
}

}  // namespace
}  // namespace gorven::test
