// The commands as a user runs them: the real program in a working folder, in a pipe and on a terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
  writeLongAncestry(folder, 17);
  const std::vector<std::string> arguments = {"ahnentafel", "long", "-o", "chart.txt"};
  const auto start = std::chrono::steady_clock::now();
  EmulatedTerminal terminal(folder.path(), 25, 80, "xterm-256color", GORVEN_BINARY, arguments);
  ASSERT_EQ(terminal.end(), 0) << terminal.screenText();
  if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(700)) {
    GTEST_SKIP() << "the chart was written before a progress line was due";
  }
  EXPECT_NE(terminal.output().find("\rgorven: chart "), std::string::npos) << terminal.output();
  EXPECT_NE(terminal.output().find("% written ("), std::string::npos) << terminal.output();
  EXPECT_NE(terminal.output().find(" of 262,143 entries)\x1b[K"), std::string::npos) << terminal.output();
  EXPECT_EQ(terminal.screenText(), "") << "erased at the end";

  const ProgramResult piped = runWithInput(folder.path(), "", arguments);
  EXPECT_EQ(piped.exitStatus, 0);
  EXPECT_EQ(piped.errors, "");

  EmulatedTerminal quiet(folder.path(), 25, 80, "xterm-256color", GORVEN_BINARY,
                         {"ahnentafel", "long", "-o", "chart.txt", "--quiet"});
  ASSERT_EQ(quiet.end(), 0);
  EXPECT_EQ(quiet.output(), "");
}

// Runs the program in `folder` with `arguments`, its standard input from a file holding `input`, its
// standard output and error going to files, as the shell's "< in > out 2> err" sends them; `inChild`, when
// given, runs in the child process first (to set a limit, or to become another user).
ProgramResult runWithFiles(const std::string& folder, const std::vector<std::string>& arguments,
                           const std::string& input = "", const std::function<void()>& inChild = nullptr) {
  TempFolder streams;
  streams.write("in", input);
  const pid_t child = fork();
  if (child == 0) {
    const int in = ::open((streams.path() + "in").c_str(), O_RDONLY);
    const int out = ::open((streams.path() + "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = ::open((streams.path() + "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || err < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
        dup2(err, STDERR_FILENO) < 0)
      _exit(125);
    if (inChild) inChild();
    startProgram(folder, GORVEN_BINARY, arguments);
  }
  const int status = exitStatusOf(child);
  return ProgramResult{status, streams.read("out"), streams.read("err")};
}

// An output that names the program's standard output or error, by any of the names the system gives it or a
// link to one, goes where that descriptor goes, as "-" does; the name is never replaced.
TEST(CommandsTest, AnOutputThatNamesAStandardDescriptorIsWrittenToIt) {
  RunFolder folder;
  ASSERT_EQ(symlink("/proc/self/fd/1", (folder.path() + "to-output").c_str()), 0);
  static const struct {
    std::vector<std::string> command;
    const char* output;
    bool toOutput;  // the chart goes to standard output, else to standard error
  } cases[] = {{{"ahnentafel", "sample"}, "/dev/stdout", true},
               {{"ahnentafel", "sample"}, "/dev/stderr", false},
               {{"ahnentafel", "sample"}, "/dev/fd/1", true},
               {{"ahnentafel", "sample"}, "/proc/self/fd/2", false},
               {{"ahnentafel", "sample"}, "to-output", true},
               {{"fan", "sample", "--format", "svg"}, "/dev/stdout", true},
               {{"pedigree", "sample", "--format", "svg"}, "/proc/self/fd/2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command.front() + " -o " + c.output);
    const std::string chart = runWithInput(folder.path(), "", c.command).output;
    std::vector<std::string> arguments = c.command;
    arguments.insert(arguments.end(), {"-o", c.output});
    const ProgramResult run = runWithFiles(folder.path(), arguments);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(c.toOutput ? run.output : run.errors, chart);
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
  const ProgramResult run = runWithFiles(folder.path(), {"ahnentafel", "sample", "-o", "chart.txt"}, "", [] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(125);
  });
  EXPECT_EQ(run.exitStatus, 73);
  EXPECT_EQ(run.errors, "gorven: chart.txt: Permission denied.\n");
  EXPECT_EQ(Folder(folder.path()).read("chart.txt"), "kept");
}

// Sets the file-size limit, as ulimit -f does, to `bytes`.
void limitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, bytes};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
}

// Leaves the program too little memory to draw a picture: a limit of its address space, as ulimit -v sets
// it. The address sanitizer reserves more address space than any such limit allows, so a sanitized program
// is kept from large blocks of memory instead, which it then does not get.
void limitMemory() {
#if defined(__SANITIZE_ADDRESS__)
  const char* kept = std::getenv("ASAN_OPTIONS");
  const std::string options =
      std::string(kept != nullptr ? kept : "") + ":allocator_may_return_null=1:max_allocation_size_mb=4";
  setenv("ASAN_OPTIONS", options.c_str(), 1);
#else
  const rlimit limit{rlim_t{64} << 20, rlim_t{64} << 20};
  if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
#endif
}

// The lines of `errors` but the warnings of a sanitizer ("==PID==WARNING: ..."), which the sanitized program
// writes where it is kept from memory.
std::string withoutSanitizerWarnings(const std::string& errors) {
  std::string kept;
  for (size_t start = 0; start < errors.size();) {
    const size_t end = std::min(errors.find('\n', start), errors.size() - 1) + 1;
    if (errors.compare(start, 2, "==") != 0) kept += errors.substr(start, end - start);
    start = end;
  }
  return kept;
}

// A limit of the file size or of memory ends the program with one line that names the cause, as a full disk
// does, and leaves no unfinished file behind.
TEST(CommandsTest, ALimitOfFileSizeOrMemoryEndsWithItsCause) {
  const auto fileSize = [] { limitFileSize(2048); };
  static const struct {
    std::vector<std::string> arguments;
    const char* input;  // the dialogue's answers
    void (*limit)();
    int status;
    const char* errors;
  } cases[] = {
      {{"ahnentafel", "sample", "-o", "chart.txt"}, "", fileSize, 74, "gorven: chart.txt: File too large.\n"},
      // The dialogue's transcript, a file too, reaches the limit first.
      {{}, "sample\n\nA\nD\nA\n", fileSize, 4, "gorven: cannot write the transcript: File too large\n"},
      {{"fan", "sample", "-o", "fan.png", "--paper", "a4"}, "", limitMemory, 71, "gorven: out of memory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "the dialogue" : c.arguments[0]);
    RunFolder folder;
    const std::vector<std::string> before = folder.listing();
    const ProgramResult run = runWithFiles(folder.path(), c.arguments, c.input, c.limit);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(withoutSanitizerWarnings(run.errors), c.errors);
    std::vector<std::string> after = folder.listing();
    std::erase_if(after, [](const std::string& name) { return name.starts_with("gorven.idx"); });
    EXPECT_EQ(after, before);
  }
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
