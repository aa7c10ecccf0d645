// An index build killed outright (SIGKILL, which no program can catch or clean up after) while the index is
// being written: the next run must never take the part written for a whole index.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/e2e/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_builders.h"
#include "tools/writer/family_writer.h"

namespace gorven::test {
namespace {

// True for the index and for the hidden file it may be written to before it takes its name.
bool isIndexBeingWritten(const std::string& name) {
  return name == "gorven.idx" || name.starts_with(".gorven.idx.gorven-");
}

// Waits until some of the index has been written in `folder`; false when none was in time.
bool waitForPartOfTheIndex(const std::string& folder) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (isIndexBeingWritten(entry.path().filename().string()) && entry.file_size(error) > 0 && !error)
        return true;
    }
  }
  return false;
}

TEST(KilledBuildTest, ABuildKilledWhileItWritesTheIndexLeavesNoIndexAndTheNextRunBuildsAnew) {
  RunFolder folder;
  // 1,048,575 entries: an index of 12 MB, written in many pieces.
  ASSERT_TRUE(writer::writeDatabase(writer::collapsingAncestry(19), folder.path() + "large/").ok());
  const std::vector<std::string> databases = folder.listing();
  TempFolder input;
  input.write("answers", "large\n\n");  // the folder and RIN 1
  const pid_t killed = fork();
  if (killed == 0) {
    dup2(open((input.path() + "answers").c_str(), O_RDONLY), STDIN_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    startProgram(folder.path());
  }
  ASSERT_TRUE(waitForPartOfTheIndex(folder.path()));
  kill(killed, SIGKILL);
  EXPECT_EQ(exitStatusOf(killed), 128 + SIGKILL);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "gorven.idx"));

  // The next run asks for a base RIN at once (the input ends there), and sweeps away what the killed
  // program could not remove.
  const ProgramResult next = runWithInput(folder.path(), "sample\n");
  EXPECT_EQ(next.exitStatus, 2) << next.errors;
  EXPECT_EQ(next.output.find("There is an existing index file"), std::string::npos) << next.output;
  EXPECT_NE(next.output.find("Enter base RIN"), std::string::npos) << next.output;
  EXPECT_EQ(folder.listing(), databases);
}

}  // namespace
}  // namespace gorven::test
