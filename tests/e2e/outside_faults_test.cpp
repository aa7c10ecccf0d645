// Faults from outside the program, in script mode: a database cut short while the program has it open,
// a transcript that cannot be written, and standard descriptors closed at the start.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_builders.h"

namespace gorven::testing {
namespace {

// After the data folder: the answers that build the index of RIN 1, list its Ahnentafel chart on the
// screen only and quit, keeping the index.
constexpr const char* kChartAnswers = "\nA\nN\nQ\nK\n";

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::vector<std::string> kSampleOnly = {"sample", "sample/indiv2.dat", "sample/marr2.dat",
                                              "sample/name2.dat"};

// The program with pipes on its standard input, output and error, answered while it runs; the standard
// descriptors `closed` are closed instead.
class PipedRun {
 public:
  explicit PipedRun(const std::string& folder, const std::set<int>& closed = {}) {
    int input[2], output[2], errors[2];
    if (pipe(input) != 0 || pipe(output) != 0 || pipe(errors) != 0) std::abort();
    child_ = fork();
    if (child_ == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      dup2(errors[1], STDERR_FILENO);
      for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]}) close(fd);
      for (int fd : closed) close(fd);
      startProgram(folder);
    }
    close(input[0]);
    close(output[1]);
    close(errors[1]);
    input_ = input[1];
    output_ = output[0];
    errors_ = errors[0];
  }
  ~PipedRun() {
    for (int fd : {input_, output_, errors_}) {
      if (fd >= 0) close(fd);
    }
    if (exitStatus_ == kRunning) exitStatusOf(child_);
  }
  PipedRun(const PipedRun&) = delete;
  PipedRun& operator=(const PipedRun&) = delete;

  // Reads the transcript until `text` has appeared; false when it did not in time.
  bool waitFor(std::string_view text) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (output_text_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline ||
          readSome(output_, &output_text_, std::chrono::milliseconds(100)) == ReadOutcome::kEnd) {
        return false;
      }
    }
    return true;
  }

  void type(const std::string& lines) {
    if (write(input_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) std::abort();
  }

  // Stops reading the transcript: the program's next write of it finds no reader.
  void closeTranscript() {
    close(output_);
    output_ = -1;
  }

  // Ends the input, reads the rest and returns what the program did.
  pid_t pid() const { return child_; }

  ProgramResult end() {
    close(input_);
    input_ = -1;
    ProgramResult result{0, "", ""};
    if (output_ >= 0) readToEnd(output_, &output_text_);
    readToEnd(errors_, &result.errors);
    result.exitStatus = exitStatus_ = exitStatusOf(child_);
    result.output = output_text_;
    return result;
  }

 private:
  static constexpr int kRunning = -2;

  pid_t child_ = -1;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  int exitStatus_ = kRunning;
  std::string output_text_;
};

TEST(OutsideFaultsTest, ADatabaseCutShortWhileItIsOpenReadsAsZerosAndTheProgramGoesOn) {
  RunFolder folder;
  PipedRun run(folder.path());
  run.type("sample\n");
  ASSERT_TRUE(run.waitFor("Enter base RIN"));
  std::filesystem::resize_file(folder.path() + "sample/indiv2.dat", 0);
  run.type(kChartAnswers);
  ProgramResult result = run.end();
  EXPECT_EQ(result.exitStatus, 0) << result.errors;
  EXPECT_NE(result.output.find("THE END"), std::string::npos) << result.output;
  EXPECT_EQ(result.errors, "");
}

TEST(OutsideFaultsTest, ATranscriptOnAFullDeviceEndsTheProgramWithItsCauseAndStatusFour) {
  RunFolder folder;
  TempFolder inputFolder;
  inputFolder.write("input", std::string("sample\n") + kChartAnswers);
  int errors[2];
  ASSERT_EQ(pipe(errors), 0);
  pid_t child = fork();
  if (child == 0) {
    dup2(open((inputFolder.path() + "input").c_str(), O_RDONLY), STDIN_FILENO);
    dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    startProgram(folder.path());
  }
  close(errors[1]);
  std::string message;
  readToEnd(errors[0], &message);
  close(errors[0]);
  EXPECT_EQ(exitStatusOf(child), 4);
  EXPECT_EQ(message, "gorven: cannot write the transcript: No space left on device\n");
  EXPECT_EQ(folder.listing(), kSampleOnly);
}

// The transcript's reader goes away while the index is being built: the next block of the transcript
// cannot be written, and the build's unfinished files go with the program.
TEST(OutsideFaultsTest, ATranscriptWhoseReaderHasGoneEndsTheBuildAndLeavesNoIndexFiles) {
  RunFolder folder;
  ASSERT_TRUE(writer::writeDatabase(writer::collapsingAncestry(17), folder.path() + "large/").ok());
  PipedRun run(folder.path());
  run.type("large\n");
  ASSERT_TRUE(run.waitFor("Enter base RIN"));
  run.closeTranscript();
  run.type(kChartAnswers);
  ProgramResult result = run.end();
  EXPECT_EQ(result.exitStatus, 4);
  EXPECT_EQ(result.errors, "gorven: cannot write the transcript: Broken pipe\n");
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"large", "large/indiv2.dat", "large/marr2.dat",
                                                        "large/name2.dat", "sample", "sample/indiv2.dat",
                                                        "sample/marr2.dat", "sample/name2.dat"}));
}

// What the program's descriptor `fd` is open on; empty when it is closed.
std::string descriptorTarget(pid_t pid, int fd) {
  std::error_code error;
  const auto target =
      std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), error);
  return error ? "" : target.string();
}

// Waits until the program has a descriptor open on `path`; false when it did not in time.
bool waitForOpenFile(pid_t pid, const std::string& path) {
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    for (int fd = 0; fd < 64; ++fd) {
      if (descriptorTarget(pid, fd) == path) return true;
    }
    usleep(10000);
  }
  return false;
}

// A closed standard descriptor would be given to the first file the program opens, and the transcript or
// a message written into it: the program opens the null device on it first. While it waits for the base
// RIN with the database open, no standard descriptor is on a file of the run, and the program's files are
// what they would be.
TEST(OutsideFaultsTest, ClosedStandardDescriptorsNeverBecomeTheProgramsFiles) {
  const std::string answers = "\nA\nD\nQ\nK\n";
  RunFolder reference;
  ASSERT_EQ(runWithInput(reference.path(), "sample\n" + answers).exitStatus, 0);
  const std::string index = fileBytes(reference.path() + "gorven.idx");
  const std::string chart = fileBytes(reference.path() + "sample/AHNENTAF.TXT");
  static const struct {
    std::set<int> closed;
    int exitStatus;
  } cases[] = {{{1}, 0}, {{2}, 0}, {{1, 2}, 0}, {{0}, 2}, {{0, 1, 2}, 2}};
  for (const auto& c : cases) {
    const std::string name = ::testing::PrintToString(c.closed);
    RunFolder folder;
    PipedRun run(folder.path(), c.closed);
    if (!c.closed.contains(0)) {
      run.type("sample\n");
      ASSERT_TRUE(waitForOpenFile(run.pid(), std::filesystem::canonical(folder.path()) / "sample/indiv2.dat"))
          << name;
      for (int fd : c.closed) EXPECT_EQ(descriptorTarget(run.pid(), fd), "/dev/null") << name << " " << fd;
      run.type(answers);
    }
    ProgramResult result = run.end();
    EXPECT_EQ(result.exitStatus, c.exitStatus) << name;
    if (c.exitStatus == 0) {
      EXPECT_EQ(fileBytes(folder.path() + "gorven.idx"), index) << name;
      EXPECT_EQ(fileBytes(folder.path() + "sample/AHNENTAF.TXT"), chart) << name;
    } else {
      EXPECT_EQ(folder.listing(), kSampleOnly) << name;
    }
  }
}

}  // namespace
}  // namespace gorven::testing
