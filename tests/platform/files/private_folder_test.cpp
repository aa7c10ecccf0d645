/*
 * Makes a private folder with TMPDIR set first to a folder that exists, then to one that does not.
 * Each test declares its TempFolder before the setting, so TMPDIR is put back before that folder
 * is destroyed. What is left in it shows whether the private folder cleaned up.
 */
#include "platform/files/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

// Sets TMPDIR for the test's life, and puts it back as it was.
class TemporaryFolderSetting {
 public:
  explicit TemporaryFolderSetting(const std::string& folder) {
    // Copied before setenv, which may invalidate the pointer from getenv.
    if (const char* kept = std::getenv("TMPDIR")) kept_ = kept;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderSetting() { kept_.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", kept_.c_str(), 1); }

 private:
  std::string kept_;
};

TEST(PrivateFolderTest, LiesInTheTemporaryFolderForTheUserAloneAndGoesWithItsFiles) {
  TempFolder temporary;
  const TemporaryFolderSetting setting(temporary.path());
  std::unique_ptr<PrivateFolder> folder;
  ASSERT_TRUE(PrivateFolder::make(&folder).ok());
  ASSERT_TRUE(folder->path().starts_with(temporary.path() + "gorven-")) << folder->path();
  EXPECT_EQ(folder->path().back(), '/');
  struct stat info;
  ASSERT_EQ(stat(folder->path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  Folder(folder->path()).write("gorven.idx", "entries");
  // Destroyed while gorven.idx is still inside, so the listing shows that a folder with files goes
  // too.
  folder.reset();
  EXPECT_TRUE(temporary.listing().empty());
}

TEST(PrivateFolderTest, ATemporaryFolderThatIsNotThereIsNamed) {
  TempFolder temporary;
  const TemporaryFolderSetting setting(temporary.path() + "gone");
  std::unique_ptr<PrivateFolder> folder;
  const Status status = PrivateFolder::make(&folder);
  // TMPDIR was set without a closing slash; the message has one.
  EXPECT_EQ(status.message(), temporary.path() + "gone/: No such file or directory.");
  EXPECT_EQ(folder, nullptr);
}

}  // namespace
}  // namespace gorven::test
