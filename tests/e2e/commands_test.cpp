// The commands as a user runs them: the real program in a working folder, in a pipe and on a terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/emulated_terminal.h"
#include "tests/e2e/program_run.h"
#include "tools/writer/family_builders.h"
#include "tools/writer/family_writer.h"

namespace gorven::test {
namespace {

// The system's temporary folder, for the test's life a folder of its own that the test can look into.
class OwnTemporaryFolder {
 public:
  OwnTemporaryFolder() {
    if (const char* kept = std::getenv("TMPDIR")) kept_ = kept;
    setenv("TMPDIR", folder_.path().c_str(), 1);
  }
  ~OwnTemporaryFolder() { kept_.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", kept_.c_str(), 1); }

  // The folders the program made there ("gorven-" and six characters), beside the tests' own. Asked while
  // a program makes and removes files in them.
  size_t programFolders() const {
    size_t count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path(), error)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("gorven-") && name.size() == 13) ++count;
    }
    return count;
  }

 private:
  TempFolder folder_;
  std::string kept_;
};

// A run folder with a collapsing ancestry of `generations` in the folder "long".
void writeLongAncestry(const RunFolder& folder, int generations) {
  std::filesystem::create_directory(folder.path() + "long");
  if (!writer::writeDatabase(writer::collapsingAncestry(generations), folder.path() + "long/").ok())
    std::abort();
}

TEST(CommandsTest, LeaveTheWorkingAndTheTemporaryFolderAsTheyWere) {
  const OwnTemporaryFolder temporary;
  RunFolder folder;
  const std::vector<std::string> before = folder.listing();
  const std::vector<std::vector<std::string>> commands = {
      {"ahnentafel", "sample"},
      {"ahnentafel", "sample", "--base", "8", "--once"},
      {"descendant", "sample", "--ancestor", "HÜBENTHAL", "--descendant", "1", "--title", "Line"},
      {"ahnentafel", "sample", "--format", "pdf"},
      {"fan", "sample", "--format", "png"},
      {"pedigree", "sample", "--format", "svg", "--paper", "letter"},
      {"find", "sample", "amb*"},
      {"summary", "sample", "--json"},
      {"export", "sample"},
      {"check", "sample", "--json"},
      {"help"},
  };
  for (const std::vector<std::string>& arguments : commands) {
    SCOPED_TRACE(arguments[0]);
    const ProgramResult result = runWithInput(folder.path(), "", arguments);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_NE(result.output, "");
    EXPECT_EQ(folder.listing(), before);
    EXPECT_EQ(temporary.programFolders(), 0u);
  }
}

// On a terminal a long chart shows how far it has come on its standard error, and the line is gone at
// the end; in a pipe nothing shows. A machine fast enough to write the chart within the half second
// before the first line shows has nothing to show.
TEST(CommandsTest, ShowTheProgressLineOnlyOnATerminal) {
  RunFolder folder;
  writeLongAncestry(folder, 15);
  const std::vector<std::string> arguments = {"ahnentafel", "long", "-o", "chart.txt"};
  const auto start = std::chrono::steady_clock::now();
  EmulatedTerminal terminal(folder.path(), 25, 80, "xterm-256color", GORVEN_BINARY, arguments);
  ASSERT_EQ(terminal.end(), 0) << terminal.screenText();
  if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(700)) {
    GTEST_SKIP() << "the chart was written before a progress line was due";
  }
  EXPECT_NE(terminal.output().find("\rgorven: chart "), std::string::npos) << terminal.output();
  EXPECT_NE(terminal.output().find("% written ("), std::string::npos) << terminal.output();
  EXPECT_NE(terminal.output().find(" of 65,535 entries)\x1b[K"), std::string::npos) << terminal.output();
  EXPECT_EQ(terminal.screenText(), "") << "erased at the end";

  const ProgramResult piped = runWithInput(folder.path(), "", arguments);
  EXPECT_EQ(piped.exitStatus, 0);
  EXPECT_EQ(piped.errors, "");

  EmulatedTerminal quiet(folder.path(), 25, 80, "xterm-256color", GORVEN_BINARY,
                         {"ahnentafel", "long", "-o", "chart.txt", "--quiet"});
  ASSERT_EQ(quiet.end(), 0);
  EXPECT_EQ(quiet.output(), "");
}

// Runs the program in `folder` with `arguments`, its standard output and error going to the files "out" and
// "err" there, as the shell's "> out 2> err" sends them; returns its exit status.
int runToFiles(const RunFolder& folder, const std::vector<std::string>& arguments) {
  const pid_t child = fork();
  if (child == 0) {
    const int out = ::open((folder.path() + "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((folder.path() + "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) _exit(125);
    startProgram(folder.path(), GORVEN_BINARY, arguments);
  }
  return exitStatusOf(child);
}

// An output that names the program's standard output or error, by any of the names the system gives it or a
// link to one, goes where that descriptor goes, as "-" does; the name is never replaced.
TEST(CommandsTest, AnOutputThatNamesAStandardDescriptorIsWrittenToIt) {
  RunFolder folder;
  ASSERT_EQ(symlink("/proc/self/fd/1", (folder.path() + "to-output").c_str()), 0);
  const std::string chart = runWithInput(folder.path(), "", {"ahnentafel", "sample"}).output;
  static const struct {
    const char* output;
    const char* file;  // where the chart goes
  } cases[] = {{"/dev/stdout", "out"},
               {"/dev/stderr", "err"},
               {"/dev/fd/1", "out"},
               {"/proc/self/fd/2", "err"},
               {"to-output", "out"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    EXPECT_EQ(runToFiles(folder, {"ahnentafel", "sample", "-o", c.output}), 0);
    EXPECT_EQ(Folder(folder.path()).read(c.file), chart);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "to-output"));
  }
  EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));
}

// A file the user may not write is not replaced by -o, as cp does not replace it. The superuser may write
// any file, so the program runs as nobody when the test runs as the superuser.
TEST(CommandsTest, AnOutputTheUserMayNotWriteIsNotReplaced) {
  RunFolder folder;
  Folder(folder.path()).write("chart.txt", "kept");
  ASSERT_EQ(chmod((folder.path() + "chart.txt").c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
  const pid_t child = fork();
  if (child == 0) {
    const int err = ::open((folder.path() + "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || dup2(err, STDERR_FILENO) < 0) _exit(125);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(125);
    startProgram(folder.path(), GORVEN_BINARY, {"ahnentafel", "sample", "-o", "chart.txt"});
  }
  EXPECT_EQ(exitStatusOf(child), 73);
  EXPECT_EQ(Folder(folder.path()).read("err"), "gorven: chart.txt: Permission denied.\n");
  EXPECT_EQ(Folder(folder.path()).read("chart.txt"), "kept");
}

// A command ended by a signal while it writes its chart leaves no unfinished output behind, and nothing in
// the temporary folder.
TEST(CommandsTest, EndedByASignalLeaveNothingBehind) {
  const OwnTemporaryFolder temporary;
  RunFolder folder;
  writeLongAncestry(folder, 18);
  const std::vector<std::string> before = folder.listing();
  const pid_t child = fork();
  if (child == 0) startProgram(folder.path(), GORVEN_BINARY, {"ahnentafel", "long", "-o", "chart.txt"});
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (folder.listing() == before && std::chrono::steady_clock::now() < deadline) usleep(1000);
  ASSERT_NE(folder.listing(), before) << "the command wrote nothing";
  kill(child, SIGTERM);
  const int status = exitStatusOf(child);
  if (status == 0) GTEST_SKIP() << "the command ended before the signal came";
  EXPECT_EQ(status, 128 + SIGTERM);
  EXPECT_EQ(temporary.programFolders(), 0u);
  EXPECT_EQ(folder.listing(), before);
}

}  // namespace
}  // namespace gorven::test
