/*
 * Checks the failure reports row by row on an in-memory console whose keys are queued beforehand.
 * A test queues the answers, makes the report and then compares texts, colours and cursor row;
 * where the answer is abort, exitStatusOf() catches the end of the program as a status. Keys must
 * be queued before the call that reads them, since a read from an empty script throws InputEnded.
 */
#include "ui/recovery_screens.h"

#include <gtest/gtest.h>

#include "tests/support/exit_status.h"
#include "tests/support/memory_console.h"
#include "ui/program_end.h"

namespace gorven::test {
namespace {

using test::exitStatusOf;
using test::MemoryConsole;

constexpr const char* kDeviceMessage = "Device I/O error.  Printer not on line or out of paper.";
constexpr const char* kGeneralMessage = "Unknown Error Encountered.  Program Terminating.";
constexpr const char* kPrompt = "Enter <A>bort, or <R>etry";

TEST(RecoveryScreensTest, ADeviceFaultIsReportedWithItsCauseAndRetryReturns) {
  MemoryConsole console;
  console.press("xR");  // x is outside the key set and ignored
  reportFailure(console, Status::DeviceFault("Printer office is not accepting jobs."));
  EXPECT_EQ(console.rowText(1), kDeviceMessage);
  EXPECT_EQ(console.rowText(2), "Printer office is not accepting jobs.");
  EXPECT_EQ(console.rowText(3), "");
  EXPECT_EQ(console.rowText(4), kPrompt);
  // The bright cells are the key letters: A in column 8 and R in column 20 of the 25.
  EXPECT_EQ(console.rowColours(4),
            std::string(7, '7') + "F" + std::string(11, '7') + "F" + std::string(5, '7'));
  EXPECT_EQ(console.row(), 5);
  // Both keys are gone, so x was read and passed over without a second prompt.
  EXPECT_TRUE(console.scriptDone());
}

TEST(RecoveryScreensTest, TheCauseLineShowsTheTextAsTheUserKnowsItAndAFailureWithoutOneHasNone) {
  MemoryConsole console;
  console.press("RR");
  reportFailure(console, Status::DeviceFault("Müller/AHNENTAF.TXT: No space left on device."));
  reportFailure(console, Status::DeviceFault(""));
  EXPECT_EQ(console.rowText(2), "Müller/AHNENTAF.TXT: No space left on device.");
  // The first report fills rows 1 to 4 and leaves the cursor on row 5. The second has no cause, so
  // its blank row follows the message at once and its prompt stands on row 7, not 8.
  EXPECT_EQ(console.rowText(5), kDeviceMessage);
  EXPECT_EQ(console.rowText(6), "");
  EXPECT_EQ(console.rowText(7), kPrompt);
}

TEST(RecoveryScreensTest, AFileInUseIsReportedByItsCauseAloneAndRetryReturns) {
  MemoryConsole console;
  console.press("R");
  reportFailure(console, Status::InUse("The index gorven.idx is in use by another GORVEN (process 1234)."));
  EXPECT_EQ(console.rowText(1), "The index gorven.idx is in use by another GORVEN (process 1234).");
  EXPECT_EQ(console.rowText(2), "");
  EXPECT_EQ(console.rowText(3), kPrompt);
  EXPECT_EQ(console.row(), 4);
  EXPECT_TRUE(console.scriptDone());
  // Queued only now, so that the first report had nothing but R to take.
  console.press("A");
  EXPECT_EQ(exitStatusOf([&] { reportFailure(console, Status::InUse("in use")); }), kExitAborted);
}

TEST(RecoveryScreensTest, AbortAfterADeviceFaultEndsTheProgram) {
  MemoryConsole console;
  // A small letter answers as the capital does.
  console.press("a");
  EXPECT_EQ(exitStatusOf([&] { reportFailure(console, Status::DeviceFault("off line")); }), kExitAborted);
}

TEST(RecoveryScreensTest, AGeneralFailureCannotBeRetriedOnlyAbortLeadsOn) {
  MemoryConsole console;
  console.press("RrA");
  EXPECT_EQ(exitStatusOf([&] { reportFailure(console, Status::IoError("gorven.idx: Is a directory.")); }),
            kExitAborted);
  // R and r each bring the whole report again and A ends it, which makes three reports of four
  // rows: they start on rows 1, 5 and 9, with prompts on rows 4, 8 and 12.
  for (int report = 0; report < 3; ++report) {
    EXPECT_EQ(console.rowText(1 + 4 * report), kGeneralMessage) << report;
    EXPECT_EQ(console.rowText(2 + 4 * report), "gorven.idx: Is a directory.") << report;
    EXPECT_EQ(console.rowText(4 + 4 * report), kPrompt) << report;
  }
  EXPECT_TRUE(console.scriptDone());
}

// A damaged link names a record no file has, and asks for it again on every retry.
TEST(RecoveryScreensTest, ARecordThatNoFileHasIsReportedWithAbortAlone) {
  MemoryConsole console;
  // The same keys as for a general failure, but here R and r are passed over, so the report is not
  // shown again before A ends it.
  console.press("RrA");
  EXPECT_EQ(exitStatusOf([&] {
              reportFailure(console,
                            Status::NoSuchRecord("name2.dat: there is no record 0 (a link is damaged)."));
            }),
            kExitAborted);
  EXPECT_EQ(console.rowText(1), kGeneralMessage);
  EXPECT_EQ(console.rowText(2), "name2.dat: there is no record 0 (a link is damaged).");
  EXPECT_EQ(console.rowText(3), "A retry cannot read it: the database files are damaged.");
  EXPECT_EQ(console.rowText(4), "");
  EXPECT_EQ(console.rowText(5), "Enter <A>bort");
  EXPECT_EQ(console.rowColours(5), std::string(7, '7') + "F" + std::string(5, '7'));
  EXPECT_EQ(console.rowText(6), "") << "shown once: R is no answer";
  EXPECT_TRUE(console.scriptDone());
}

TEST(RecoveryScreensTest, MessagesKeepTheCurrentColour) {
  MemoryConsole console;
  console.press("R");
  console.setColour(kBright);
  reportFailure(console, Status::DeviceFault("off line"));
  // 55 and 8 are the lengths of the device message and of "off line", so both rows are bright from
  // end to end.
  EXPECT_EQ(console.rowColours(1), std::string(55, 'F'));
  EXPECT_EQ(console.rowColours(2), std::string(8, 'F'));
}

TEST(RecoveryScreensTest, PathNotFoundReportShowsTheFolderHighlighted) {
  // No key is queued: the report must return without reading one, or the console would throw
  // InputEnded.
  MemoryConsole console;
  reportPathNotFound(console, "nowhere/");
  EXPECT_EQ(console.rowText(2), "              Path nowhere/ not found");
  // After 14 blanks come 5 normal cells for "Path " with its blank, 8 bright ones for "nowhere/"
  // and 10 normal ones for " not found".
  EXPECT_EQ(console.rowColours(2), std::string(14, '7') + "77777FFFFFFFF7777777777");
  EXPECT_EQ(console.rowText(3), "");
  EXPECT_EQ(console.rowText(4), "              Press <R>e-enter or <Q>uit");
  EXPECT_EQ(console.row(), 5);
}

}  // namespace
}  // namespace gorven::test
