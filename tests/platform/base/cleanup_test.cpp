/*
 * Checks which files are deleted when the program ends abnormally. A name can be registered before
 * its file exists, but cleanup deletes only a file noted as made by this process, and forgetting
 * the name keeps the file. Most tests put files in a temporary folder, run the cleanup directly
 * and compare what is left; the last one lets a real signal end a child process.
 */
#include "platform/base/cleanup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "tests/support/made_files.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

using test::registerMadeFile;
using test::TempFolder;

class CleanupTest : public ::testing::Test {
 protected:
  // The registrations belong to the process and outlast a test, so every name the tests register
  // has to be forgotten here.
  ~CleanupTest() override {
    for (const auto& name : {"newdat.tmp", "newdat.idx", "keep.idx"})
      forgetOnAbnormalEnd(folder.path() + name);
  }
  std::string path(const char* name) const { return folder.path() + name; }
  TempFolder folder;
};

TEST_F(CleanupTest, RegisteredFilesThisProcessMadeAreRemovedAndOthersKept) {
  for (const auto& name : {"newdat.tmp", "newdat.idx", "gorven.idx"}) folder.write(name, "x");
  registerMadeFile(path("newdat.tmp"));
  registerMadeFile(path("newdat.idx"));
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"gorven.idx"});
}

// A path registered before its file is made names nothing of this process's until the file is noted as
// made; what stands at the name meanwhile, or takes its place afterwards, is someone else's.
TEST_F(CleanupTest, OnlyTheFileThisProcessMadeAtTheNameIsRemoved) {
  folder.write("newdat.tmp", "someone else's");
  removeOnAbnormalEnd(path("newdat.tmp"));
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.read("newdat.tmp"), "someone else's");

  registerMadeFile(path("newdat.tmp"));
  // Both files exist at once before the rename, so they are two different files; afterwards the
  // name alone cannot tell them apart.
  folder.write("other", "put there since");
  ASSERT_EQ(std::rename(path("other").c_str(), path("newdat.tmp").c_str()), 0);
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.read("newdat.tmp"), "put there since");
}

TEST_F(CleanupTest, ForgottenFilesAreKept) {
  folder.write("keep.idx", "x");
  registerMadeFile(path("keep.idx"));
  forgetOnAbnormalEnd(path("keep.idx"));
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"keep.idx"});
}

TEST_F(CleanupTest, RegisteringTwiceNeedsOneForget) {
  folder.write("keep.idx", "x");
  registerMadeFile(path("keep.idx"));
  registerMadeFile(path("keep.idx"));
  forgetOnAbnormalEnd(path("keep.idx"));
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"keep.idx"});
}

TEST_F(CleanupTest, AMissingRegisteredFileDoesNoHarm) {
  removeOnAbnormalEnd(path("newdat.tmp"));
  runAbnormalEndCleanup();
  EXPECT_TRUE(folder.listing().empty());
}

TEST_F(CleanupTest, RemoveMadeFileRemovesOnlyAFileThisProcessMadeAndForgetsIt) {
  folder.write("newdat.tmp", "made");
  folder.write("keep.idx", "not made");
  registerMadeFile(path("newdat.tmp"));
  removeOnAbnormalEnd(path("keep.idx"));
  removeMadeFile(path("newdat.tmp"));
  removeMadeFile(path("keep.idx"));
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"keep.idx"});
  // Removal also dropped the registration, so a later file of that name is left alone.
  folder.write("newdat.tmp", "again");
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"keep.idx", "newdat.tmp"}));
}

// A signal that comes while the signals are held back waits until they are let through again.
TEST_F(CleanupTest, HeldSignalsComeOnceTheyAreLetThrough) {
  // The block runs in a child process. SIGTERM is raised before the file exists but takes effect
  // only when held is destroyed, by which time the file is registered and gets removed. The exit
  // code is then 128 + 15 = 143; a lost signal would let _Exit give 0.
  EXPECT_EXIT(
      {
        endProgramOnSignals(nullptr);
        {
          HeldSignals held;
          raise(SIGTERM);
          folder.write("newdat.tmp", "made while held");
          registerMadeFile(path("newdat.tmp"));
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_TRUE(folder.listing().empty());
}

}  // namespace
}  // namespace gorven::test
