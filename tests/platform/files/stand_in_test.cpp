#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/cleanup.h"
#include "platform/files/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {
namespace {

using test::TempFolder;

// A program of its own that starts a text file in `folder` and then waits, its stand-in half written,
// until it is killed.
class WritingProgram {
 public:
  WritingProgram(const std::string& folder, const std::string& name) {
    int ready[2];
    if (pipe(ready) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      std::unique_ptr<FileSystem> files = makePosixFileSystem(folder);
      std::unique_ptr<TextWriter> writer;
      if (!files->createTextFile(name, &writer).ok() || !writer->writeLine("half a chart").ok()) _exit(1);
      (void)!write(ready[1], "x", 1);
      pause();
      _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    if (read(ready[0], &byte, 1) != 1) std::abort();
    close(ready[0]);
  }
  ~WritingProgram() { kill(); }
  WritingProgram(const WritingProgram&) = delete;
  WritingProgram& operator=(const WritingProgram&) = delete;

  // Ends the program as SIGKILL does, with no chance to remove anything.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::string standIn(const std::string& name) const {
    return "." + name + ".gorven-" + std::to_string(pid_) + "-0";
  }

 private:
  pid_t pid_ = -1;
};

class StandInTest : public ::testing::Test {
 protected:
  // A run that writes a text file in the folder.
  void writeFile(const std::string& name) {
    std::unique_ptr<TextWriter> writer;
    ASSERT_TRUE(files->createTextFile(name, &writer).ok());
    ASSERT_TRUE(writer->close().ok());
  }
  bool has(const std::string& name) const { return std::filesystem::exists(folder.path() + name); }

  TempFolder folder;
  std::unique_ptr<FileSystem> files = makePosixFileSystem(folder.path());
};

TEST_F(StandInTest, TheNextFileWrittenInTheFolderRemovesTheStandInsOfEndedProgramsAndKeepsALiveOnes) {
  WritingProgram ended(folder.path(), "AHNENTAF.TXT");
  WritingProgram live(folder.path(), "descdat.txt");
  const std::string endedStandIn = ended.standIn("AHNENTAF.TXT");
  const std::string liveStandIn = live.standIn("descdat.txt");
  ended.kill();
  ASSERT_TRUE(has(endedStandIn));
  writeFile("newdat.tmp");
  EXPECT_FALSE(has(endedStandIn));
  EXPECT_TRUE(has(liveStandIn));
  live.kill();
  writeFile("newdat.tmp");
  EXPECT_EQ(folder.listing(), std::vector<std::string>{"newdat.tmp"});
}

// Only a regular file of a stand-in's name whose lock can be taken goes, whoever left it; nothing else.
TEST_F(StandInTest, OnlyFilesOfAStandInsNameAreRemoved) {
  const std::vector<std::string> kept = {".AHNENTAF.TXT.keep", ".AHNENTAF.TXT.gorven-12",
                                         "AHNENTAF.TXT.gorven-1-0", ".AHNENTAF.TXT.gorven-x-0",
                                         ".gorven-1-0"};
  for (const std::string& name : kept) folder.write(name, "x");
  std::filesystem::create_directory(folder.path() + ".descdat.txt.gorven-1-0");
  folder.write(".AHNENTAF.TXT.gorven-1-0", "left by an older program");
  folder.write(".gorven.idx.lock.gorven-99999999-3", "");
  writeFile("newdat.tmp");
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {".descdat.txt.gorven-1-0", "newdat.tmp"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.listing(), expected);
}

// Names a stand-in could take, put in the way ahead of time (folders, which are no stand-ins and stay):
// the program takes another.
TEST_F(StandInTest, NamesTakenAheadOfTimeArePassedOver) {
  for (int number = 0; number < 100; ++number) {
    std::filesystem::create_directory(folder.path() + ".newdat.tmp.gorven-" + std::to_string(getpid()) + "-" +
                                      std::to_string(number));
  }
  writeFile("newdat.tmp");
  EXPECT_TRUE(has("newdat.tmp"));
  EXPECT_EQ(folder.listing().size(), 101u);
}

// Fills the signal cleanup with paths of files that are never made, more than it has room for, for as long
// as it lives.
class FullCleanup {
 public:
  explicit FullCleanup(const std::string& folder) {
    for (int number = 0; number < 100; ++number) paths_.push_back(folder + "other" + std::to_string(number));
    for (const std::string& path : paths_) removeOnAbnormalEnd(path);
  }
  ~FullCleanup() {
    for (const std::string& path : paths_) forgetOnAbnormalEnd(path);
  }
  FullCleanup(const FullCleanup&) = delete;
  FullCleanup& operator=(const FullCleanup&) = delete;

 private:
  std::vector<std::string> paths_;
};

// A stand-in or a lock file that the signal cleanup has no room for still goes when its maker is done
// with it.
TEST_F(StandInTest, AStandInOrALockFileIsRemovedEvenWhenTheSignalCleanupIsFull) {
  const FullCleanup full(folder.path());
  {
    std::unique_ptr<TextWriter> writer;
    ASSERT_TRUE(files->createTextFile("AHNENTAF.TXT", &writer).ok());
    ASSERT_TRUE(writer->writeLine("half a chart").ok());
  }
  EXPECT_TRUE(folder.listing().empty()) << ::testing::PrintToString(folder.listing());
  {
    std::unique_ptr<FileLock> lock;
    int64_t holder = 0;
    ASSERT_TRUE(files->lockFile("gorven.idx.lock", &lock, &holder).ok());
  }
  EXPECT_TRUE(folder.listing().empty()) << ::testing::PrintToString(folder.listing());
}

}  // namespace
}  // namespace gorven::test
