// Two programs started in one working folder: the index belongs to the first for as long as it holds it.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/program_run.h"

namespace gorven::testing {
namespace {

// The program in script mode, its answers given one at a time through a pipe that stays open, so that it
// waits for the next answer wherever the test wants it to.
class ScriptedProgram {
 public:
  explicit ScriptedProgram(const std::string& folder) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) std::abort();
    child_ = fork();
    if (child_ == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      dup2(output[1], STDERR_FILENO);
      close(input[1]);
      close(output[0]);
      startProgram(folder);
    }
    close(input[0]);
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
  }
  ~ScriptedProgram() {
    close(input_);
    close(output_);
    if (!ended_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
  }
  ScriptedProgram(const ScriptedProgram&) = delete;
  ScriptedProgram& operator=(const ScriptedProgram&) = delete;

  pid_t pid() const { return child_; }
  void answer(const std::string& lines) {
    if (write(input_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) std::abort();
  }
  bool waitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (transcript_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline ||
          readSome(output_, &transcript_, std::chrono::milliseconds(100)) == ReadOutcome::kEnd) {
        return false;
      }
    }
    return true;
  }
  int end() {
    readToEnd(output_, &transcript_);
    ended_ = true;
    return exitStatusOf(child_);
  }
  const std::string& transcript() const { return transcript_; }

 private:
  pid_t child_ = -1;
  int input_ = -1;
  int output_ = -1;
  bool ended_ = false;
  std::string transcript_;
};

TEST(SharedFolderTest, ASecondProgramCannotTakeTheIndexOfTheFirstUntilItHasEnded) {
  RunFolder folder;
  ScriptedProgram first(folder.path());
  first.answer("sample\n\n");
  ASSERT_TRUE(first.waitFor("hnentafel ?")) << first.transcript();
  const Folder work(folder.path());
  const std::string index = work.read("gorven.idx");

  // The second wants the index: a device fault that names the first, retried once, then abort.
  ProgramResult second = runWithInput(folder.path(), "sample\nR\nA\n");
  const std::string inUse =
      "The index gorven.idx is in use by another GORVEN (process " + std::to_string(first.pid()) + ").";
  EXPECT_EQ(second.exitStatus, 1);
  const size_t report =
      second.output.find("Device I/O error.  Printer not on line or out of paper.\n" + inUse);
  ASSERT_NE(report, std::string::npos) << second.output;
  EXPECT_NE(second.output.find(inUse, report + inUse.size()), std::string::npos) << "after the retry";

  // The first charts its own index, untouched.
  EXPECT_EQ(work.read("gorven.idx"), index);
  first.answer("A\nN\nQ\nK\n");
  EXPECT_EQ(first.end(), 0);
  EXPECT_NE(first.transcript().find(" 1  AMBRUNNER, Lukas Emil (1)"), std::string::npos);

  // Once the first has ended, the index is free again and no lock is left behind.
  ProgramResult third = runWithInput(folder.path(), "sample\nE\nA\nN\nQ\nK\n");
  EXPECT_EQ(third.exitStatus, 0) << third.output;
  EXPECT_EQ(folder.listing(),
            (std::vector<std::string>{"gorven.idx", "gorven.idx.info", "sample", "sample/indiv2.dat",
                                      "sample/marr2.dat", "sample/name2.dat"}));
}

}  // namespace
}  // namespace gorven::testing
