/*
 * Checks the recovery wrappers whose operations return a Status and hand over opened files through
 * an output pointer. Each test sets a fake to fail or leaves it working, scripts the answers, and
 * calls through files or recoveringPrinter. A call that comes back after a report must be ok,
 * since the retry has already happened inside it; an abort does not come back but ends in the exit
 * status that exitStatusOf yields.
 */
#include "app/recovering_platform.h"

#include <gtest/gtest.h>

#include "tests/support/exit_status.h"
#include "tests/support/run_fixture.h"
#include "ui/program_end.h"

namespace gorven::test {
namespace {

constexpr const char* kDeviceMessage = "Device I/O error.  Printer not on line or out of paper.";

class RecoveringPlatformTest : public ::testing::Test, public RunFixture {};

TEST_F(RecoveringPlatformTest, SucceedingOperationsShowNothing) {
  std::unique_ptr<TextWriter> file;
  // ASSERT rather than EXPECT, because file would still be null after a failure and the next line
  // uses it.
  ASSERT_TRUE(files->createTextFile("notes.txt", &file).ok());
  ASSERT_TRUE(file->writeLine("line").ok());
  ASSERT_TRUE(file->close().ok());
  ASSERT_TRUE(recoveringPrinter->write("bytes").ok());
  EXPECT_EQ(work.read("notes.txt"), "line\r\n");
  EXPECT_EQ(printer.currentJob(), "bytes");
  EXPECT_EQ(console.dump(), "");
}

TEST_F(RecoveringPlatformTest, ARetriedDeviceFaultCarriesTheOperationOutAgain) {
  // The first three writes fail and the fourth succeeds, which matches the three scripted answers;
  // both cases of the letter are accepted.
  printer.goOffLineAt(1, 3);
  console.press("rRr");
  ASSERT_TRUE(recoveringPrinter->write("line\r\n").ok());
  EXPECT_EQ(printer.writes(), 4);
  EXPECT_EQ(printer.currentJob(), "line\r\n");
  EXPECT_EQ(console.rowText(1), kDeviceMessage);
  // With its cause line a report takes four rows, so the third one starts on row 9.
  EXPECT_EQ(console.rowText(9), kDeviceMessage);
  EXPECT_TRUE(console.scriptDone());
}

TEST_F(RecoveringPlatformTest, AbortAfterADeviceFaultEndsTheProgramWithoutCarryingItOut) {
  printer.goOffLineAt(1);
  console.press("A");
  EXPECT_EQ(exitStatusOf([&] { recoveringPrinter->write("line"); }), kExitAborted);
  EXPECT_EQ(printer.currentJob(), "");
}

TEST_F(RecoveringPlatformTest, AGeneralFailureIsNeverCarriedOutAgain) {
  work.write("old.idx", "x");
  // The deletion would succeed a second time, so only a program that never tries again ends in abort.
  recorder.failNext(FileCall::kDeleteFile, "old.idx", Status::IoError("busy"));
  // R brings up the report once more without a second deletion, and A then ends the program.
  console.press("RA");
  EXPECT_EQ(exitStatusOf([&] { files->deleteFile("old.idx"); }), kExitAborted);
  EXPECT_EQ(work.listing(), std::vector<std::string>{"old.idx"});
}

TEST_F(RecoveringPlatformTest, TheFilesItOpensRecoverToo) {
  work.write("people.dat", "abcd");
  std::unique_ptr<RecordFile> file;
  ASSERT_TRUE(files->openRecordFile("people.dat", 2, FileSystem::Access::kReadOnly, &file).ok());
  recorder.failNext(FileCall::kRead, "people.dat", Status::DeviceFault("not ready"));
  console.press("R");
  std::array<uint8_t, 2> record{};
  // The fault strikes the read and not the opening, so success here shows that the opened file is
  // wrapped as well. Record 2 of two bytes is "cd".
  ASSERT_TRUE(file->read(2, record).ok());
  EXPECT_EQ(record, (std::array<uint8_t, 2>{'c', 'd'}));
  EXPECT_EQ(console.rowText(1), kDeviceMessage);
}

}  // namespace
}  // namespace gorven::test
