#include "platform/base/cleanup.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

using test::TempFolder;

class CleanupTest : public ::testing::Test {
 protected:
  ~CleanupTest() override {
    for (const auto& name : {"newdat.tmp", "newdat.idx", "keep.idx"})
      forgetOnAbnormalEnd(folder.path() + name);
  }
  TempFolder folder;
};

TEST_F(CleanupTest, RegisteredFilesAreRemovedAndOthersKept) {
  for (const auto& name : {"newdat.tmp", "newdat.idx", "gorven.idx"}) folder.write(name, "x");
  removeOnAbnormalEnd(folder.path() + "newdat.tmp");
  removeOnAbnormalEnd(folder.path() + "newdat.idx");
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"gorven.idx"});
}

TEST_F(CleanupTest, ForgottenFilesAreKept) {
  folder.write("keep.idx", "x");
  removeOnAbnormalEnd(folder.path() + "keep.idx");
  forgetOnAbnormalEnd(folder.path() + "keep.idx");
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"keep.idx"});
}

TEST_F(CleanupTest, RegisteringTwiceNeedsOneForget) {
  folder.write("keep.idx", "x");
  removeOnAbnormalEnd(folder.path() + "keep.idx");
  removeOnAbnormalEnd(folder.path() + "keep.idx");
  forgetOnAbnormalEnd(folder.path() + "keep.idx");
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"keep.idx"});
}

TEST_F(CleanupTest, AMissingRegisteredFileDoesNoHarm) {
  removeOnAbnormalEnd(folder.path() + "newdat.tmp");
  runAbnormalEndCleanup();
  EXPECT_TRUE(folder.listing().empty());
}

TEST_F(CleanupTest, ARegisteredFolderIsRemovedWithItsFiles) {
  for (const auto& name : {"private/gorven.idx", "private/.hidden", "kept"}) folder.write(name, "x");
  removeFolderOnAbnormalEnd(folder.path() + "private");
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"kept"});
}

TEST_F(CleanupTest, AForgottenFolderIsKept) {
  folder.write("private/gorven.idx", "x");
  removeFolderOnAbnormalEnd(folder.path() + "private");
  forgetFolderOnAbnormalEnd(folder.path() + "private");
  runAbnormalEndCleanup();
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"private", "private/gorven.idx"}));
}

}  // namespace
}  // namespace gorven::test
