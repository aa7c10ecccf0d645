/*
 * Drives the file system and the printer through the fixture's wrappers, files and
 * recoveringPrinter, while the fakes beneath them, recorder and printer, are set to fail. Scripted
 * keys answer the failure reports, and the tests then compare the console rows with what reached
 * the folder or the print job. The wrapped calls hand back their results directly, without a
 * status to test: a retry happens inside the call, and an abort leaves it by an exception.
 */
#include <gtest/gtest.h>

#include "tests/support/exit_status.h"
#include "tests/support/run_fixture.h"
#include "ui/program_end.h"

namespace gorven::test {
namespace {

constexpr const char* kDeviceMessage = "Device I/O error.  Printer not on line or out of paper.";

// The file system and the printer as the dialogue hands them to its modules: checked by the recovery
// screens.
class CheckedPlatformTest : public ::testing::Test, public RunFixture {};

TEST_F(CheckedPlatformTest, SucceedingOperationsShowNothing) {
  const std::unique_ptr<CheckedTextWriter> file = files->createTextFile("notes.txt");
  file->writeLine("line");
  file->close();
  recoveringPrinter->write("bytes");
  EXPECT_EQ(work.read("notes.txt"), "line\r\n");
  EXPECT_EQ(printer.currentJob(), "bytes");
  EXPECT_EQ(console.dump(), "");
}

TEST_F(CheckedPlatformTest, ARetriedDeviceFaultCarriesTheOperationOutAgain) {
  // Writes 1 to 3 fail, so it takes three R answers and a fourth write to get the line out.
  printer.goOffLineAt(1, 3);
  console.press("rRr");
  recoveringPrinter->write("line\r\n");
  EXPECT_EQ(printer.writes(), 4);
  EXPECT_EQ(printer.currentJob(), "line\r\n");
  EXPECT_EQ(console.rowText(1), kDeviceMessage);
  // A report fills four rows (message, cause, blank, prompt), so the three reports start on rows
  // 1, 5 and 9.
  EXPECT_EQ(console.rowText(9), kDeviceMessage);
  EXPECT_TRUE(console.scriptDone());
}

TEST_F(CheckedPlatformTest, AbortAfterADeviceFaultEndsTheProgramWithoutCarryingItOut) {
  printer.goOffLineAt(1);
  console.press("A");
  EXPECT_EQ(exitStatusOf([&] { recoveringPrinter->write("line"); }), kExitAborted);
  EXPECT_EQ(printer.currentJob(), "");
}

TEST_F(CheckedPlatformTest, AGeneralFailureIsNeverCarriedOutAgain) {
  work.write("old.idx", "x");
  // The deletion would succeed a second time, so only a program that never tries again ends in abort.
  recorder.failNext(FileCall::kDeleteFile, "old.idx", Status::IoError("busy"));
  console.press("RA");
  EXPECT_EQ(exitStatusOf([&] { files->deleteFile("old.idx"); }), kExitAborted);
  EXPECT_EQ(work.listing(), std::vector<std::string>{"old.idx"});
}

TEST_F(CheckedPlatformTest, TheFilesItOpensRecoverToo) {
  work.write("people.dat", "abcd");
  const std::unique_ptr<CheckedRecordFile> file =
      files->openRecordFile("people.dat", 2, FileSystem::Access::kReadOnly);
  recorder.failNext(FileCall::kRead, "people.dat", Status::DeviceFault("not ready"));
  console.press("R");
  std::array<uint8_t, 2> record{};
  // Records count from 1, so record 2 of two bytes each is "cd"; the read carried out after R
  // fills the array.
  file->read(2, record);
  EXPECT_EQ(record, (std::array<uint8_t, 2>{'c', 'd'}));
  EXPECT_EQ(console.rowText(1), kDeviceMessage);
}

}  // namespace
}  // namespace gorven::test
