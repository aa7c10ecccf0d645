/*
 * Runs the spooler printer against shell scripts named lpstat and lp, which are found first
 * because their folder is put at the front of PATH. Each test steers the scripts through files in
 * that folder, drives the printer through checkReady, write and endJob, and then reads what lp
 * left behind. PATH belongs to the whole process, so the fixture puts the old value back after
 * each test.
 */
#include "platform/spooler_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "tests/support/temp_folder.h"

namespace gorven {
namespace {

using testing::TempFolder;

// Stand-ins for the spooler's programs. Files in their folder steer them: "default" holds the default
// destination, "accepting" makes it accept jobs, "lp.fails" makes lp fail. lp keeps each job's bytes in
// job.1, job.2, ... and its arguments in lp.arguments.
constexpr const char* kLpstat = R"sh(#!/bin/sh
here=$(dirname "$0")
case "$1" in
  -d) if [ -f "$here/default" ]; then echo "system default destination: $(cat "$here/default")"
      else echo "no system default destination"; fi ;;
  -a) if [ -f "$here/accepting" ]; then echo "$2 accepting requests since Mon 01 Jan 2024 10:00:00"
      else echo "$2 not accepting requests since Mon 01 Jan 2024 10:00:00 -"; fi ;;
esac
echo "lpstat's own chatter" >&2
)sh";

// lp.fails is looked for before the input is read, so a failing run leaves no job file. The job
// takes the first free number: with job.1 present, n ends at 2.
constexpr const char* kLp = R"sh(#!/bin/sh
here=$(dirname "$0")
[ -f "$here/lp.fails" ] && exit 1
n=1
while [ -f "$here/job.$n" ]; do n=$((n + 1)); done
cat > "$here/job.$n"
echo "$@" > "$here/lp.arguments"
echo "request id is office-$n (1 file(s))"
)sh";

class SpoolerPrinterTest : public ::testing::Test {
 protected:
  // The printer is made by its member initialiser, before this body changes PATH, so it must look
  // its programs up when it runs them.
  SpoolerPrinterTest() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    writeProgram("lpstat", kLpstat);
    writeProgram("lp", kLp);
    setenv("PATH", (folder.path() + ":" + oldPath_).c_str(), 1);
  }
  ~SpoolerPrinterTest() override { setenv("PATH", oldPath_.c_str(), 1); }

  void writeProgram(const std::string& name, const char* text) {
    folder.write(name, text);
    // Without the execute bits the search through PATH would pass the script over and could reach
    // a real program of that name.
    chmod((folder.path() + name).c_str(), 0755);
  }
  void setUpDestination(const std::string& name) {
    folder.write("default", name + "\n");
    folder.write("accepting", "");
  }
  bool fileThere(const std::string& name) {
    struct stat info;
    return stat((folder.path() + name).c_str(), &info) == 0;
  }

  TempFolder folder;
  std::unique_ptr<Printer> printer = makeSpoolerPrinter();

 private:
  std::string oldPath_;
};

TEST_F(SpoolerPrinterTest, ReadyWhenTheDefaultDestinationAcceptsJobs) {
  setUpDestination("office");
  EXPECT_TRUE(printer->checkReady().ok());
}

TEST_F(SpoolerPrinterTest, NoDefaultDestinationIsADeviceFaultAndTheRetryChecksAgain) {
  EXPECT_TRUE(printer->checkReady().isDeviceFault());
  setUpDestination("office");
  EXPECT_TRUE(printer->checkReady().ok());
}

TEST_F(SpoolerPrinterTest, ADestinationThatRefusesJobsIsADeviceFault) {
  folder.write("default", "office\n");
  EXPECT_TRUE(printer->checkReady().isDeviceFault());
}

TEST_F(SpoolerPrinterTest, MissingSpoolerProgramsAreADeviceFault) {
  setUpDestination("office");
  TempFolder empty;
  // The empty folder replaces PATH instead of standing before it, so no installed lpstat or lp can
  // answer.
  setenv("PATH", empty.path().c_str(), 1);
  EXPECT_TRUE(printer->checkReady().isDeviceFault());
  ASSERT_TRUE(printer->write("x").ok());
  EXPECT_TRUE(printer->endJob().isDeviceFault());
}

TEST_F(SpoolerPrinterTest, AJobGoesAsOneRawJobWithItsBytesUnchanged) {
  setUpDestination("office");
  // The length 5 is needed because a plain literal would end at its zero byte.
  std::string setUp = "\x1b@\x1bx1", line = "M\x81ller, Hans\r\n", end = std::string("\x0c\x1b@\0\xff", 5);
  for (const auto& bytes : {setUp, line, end}) ASSERT_TRUE(printer->write(bytes).ok());
  ASSERT_TRUE(printer->endJob().ok());
  EXPECT_EQ(folder.read("job.1"), setUp + line + end);
  EXPECT_EQ(folder.read("lp.arguments"), "-o raw\n");
  EXPECT_FALSE(fileThere("job.2"));
}

TEST_F(SpoolerPrinterTest, EachJobIsSubmittedOnItsOwn) {
  setUpDestination("office");
  ASSERT_TRUE(printer->write("first").ok());
  ASSERT_TRUE(printer->endJob().ok());
  ASSERT_TRUE(printer->write("second").ok());
  ASSERT_TRUE(printer->endJob().ok());
  EXPECT_EQ(folder.read("job.1"), "first");
  EXPECT_EQ(folder.read("job.2"), "second");
}

TEST_F(SpoolerPrinterTest, AnEmptyJobSubmitsNothing) {
  setUpDestination("office");
  // The script's redirection would create job.1 even from empty input, so a missing file shows
  // that lp was not run.
  ASSERT_TRUE(printer->endJob().ok());
  EXPECT_FALSE(fileThere("job.1"));
}

TEST_F(SpoolerPrinterTest, AFailedSubmissionIsADeviceFaultAndTheRetrySubmitsTheWholeJob) {
  setUpDestination("office");
  folder.write("lp.fails", "");
  ASSERT_TRUE(printer->write("page one\r\n").ok());
  ASSERT_TRUE(printer->write("page two\r\n").ok());
  EXPECT_TRUE(printer->endJob().isDeviceFault());
  EXPECT_FALSE(fileThere("job.1"));
  std::remove((folder.path() + "lp.fails").c_str());
  // Nothing is written again before this call, so the printer must have kept both pages through
  // the failure.
  ASSERT_TRUE(printer->endJob().ok());
  EXPECT_EQ(folder.read("job.1"), "page one\r\npage two\r\n");
  EXPECT_FALSE(fileThere("job.2"));
}

}  // namespace
}  // namespace gorven
