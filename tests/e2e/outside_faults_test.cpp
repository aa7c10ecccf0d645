// Faults from outside the program, in script mode: a database cut short while the program has it open,
// a transcript that cannot be written, standard descriptors closed at the start, and a spooler program
// that hangs.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/program_run.h"
#include "tests/support/processes.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_builders.h"

namespace gorven::test {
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

// A signal ends the program while it waits for a hung spooler program: the spooler program ends with it.
TEST(OutsideFaultsTest, ASignalEndsTheSpoolerProgramTheProgramWaitsFor) {
  RunFolder folder;
  TempFolder spooler;
  spooler.write("lpstat", "#!/bin/sh\necho $$ > \"${0%/*}/pid\"\nexec /bin/sleep 60\n");
  ASSERT_EQ(chmod((spooler.path() + "lpstat").c_str(), 0755), 0);
  const std::string path = std::getenv("PATH");
  setenv("PATH", spooler.path().c_str(), 1);
  PipedRun run(folder.path());
  setenv("PATH", path.c_str(), 1);
  run.type("sample\n\nA\nP\n");
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!std::filesystem::exists(spooler.path() + "pid") && std::chrono::steady_clock::now() < deadline) {
    usleep(10000);
  }
  ASSERT_TRUE(std::filesystem::exists(spooler.path() + "pid"));
  kill(run.pid(), SIGTERM);
  EXPECT_EQ(run.end().exitStatus, 128 + SIGTERM);
  EXPECT_TRUE(processEnds(fileBytes(spooler.path() + "pid")));
}

}  // namespace
}  // namespace gorven::test
