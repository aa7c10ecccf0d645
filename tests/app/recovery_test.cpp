/*
 * Checks the retry loop on its own, without files or a printer. Each test but the last passes
 * perform an operation that fails a set number of times, scripts the keys on an in-memory console,
 * and then compares the number of calls with the reports on the screen. A device fault is followed
 * by another call after R, while a general failure is reported again without one. The last test
 * checks the report of a missing folder, which takes no operation.
 */
#include "app/recovery.h"

#include <gtest/gtest.h>

#include "tests/support/exit_status.h"
#include "tests/support/memory_console.h"

namespace gorven {
namespace {

using testing::exitStatusOf;
using testing::MemoryConsole;

constexpr const char* kDeviceMessage = "Device I/O error.  Printer not on line or out of paper.";
constexpr const char* kGeneralMessage = "Unknown Error Encountered.  Program Terminating.";
// The 25 characters of the prompt fix the colour strings and the row arithmetic below; a report
// here is the message, an empty row and this prompt.
constexpr const char* kPrompt = "Enter <A>bort, or <R>etry";

// An operation that fails `failures` times with `failure`, then succeeds.
struct FlakyOperation {
  Status failure;
  int failures;
  int calls = 0;
  // The count goes up before the comparison: with failures = 1, call 1 gives 1 <= 1 and fails,
  // call 2 gives 2 <= 1 and succeeds. With 0 the first call succeeds.
  Status operator()() { return ++calls <= failures ? failure : Status::OK(); }
};

TEST(RecoveryTest, SucceedingOperationShowsNothing) {
  MemoryConsole console;
  Recovery recovery(console);
  FlakyOperation operation{Status::IoError("x"), 0};
  // std::ref lets perform call this very object, so that calls can be read afterwards; the count
  // of a copy would be lost.
  recovery.perform(std::ref(operation));
  EXPECT_EQ(operation.calls, 1);
  EXPECT_EQ(console.dump(), "");
}

TEST(RecoveryTest, DeviceFaultRetriedCarriesTheOperationOutAgain) {
  MemoryConsole console;
  console.press("xR");  // x is outside the key set and ignored
  Recovery recovery(console);
  FlakyOperation operation{Status::DeviceFault("off line"), 1};
  recovery.perform(std::ref(operation));
  EXPECT_EQ(operation.calls, 2);
  EXPECT_EQ(console.rowText(1), kDeviceMessage);
  EXPECT_EQ(console.rowText(2), "");
  EXPECT_EQ(console.rowText(3), kPrompt);
  // The two key letters stand out: 7 characters up to "<", A, 11 characters up to the next "<", R,
  // and the last 5.
  EXPECT_EQ(console.rowColours(3),
            std::string(7, '7') + "F" + std::string(11, '7') + "F" + std::string(5, '7'));
  // The cursor has moved below the prompt, so the next output starts on a fresh row.
  EXPECT_EQ(console.row(), 4);
}

TEST(RecoveryTest, PersistentDeviceFaultAsksAfterEveryRetry) {
  MemoryConsole console;
  console.press("rRr");
  Recovery recovery(console);
  FlakyOperation operation{Status::DeviceFault("off line"), 3};
  recovery.perform(std::ref(operation));
  EXPECT_EQ(operation.calls, 4);
  // Reports are three rows apart, on rows 1, 4 and 7, so the second message is on row 4 and the
  // third prompt on row 9.
  EXPECT_EQ(console.rowText(4), kDeviceMessage);
  EXPECT_EQ(console.rowText(9), kPrompt);
}

TEST(RecoveryTest, AbortAfterDeviceFaultEndsTheProgram) {
  MemoryConsole console;
  console.press("a");
  Recovery recovery(console);
  FlakyOperation operation{Status::DeviceFault("off line"), 5};
  EXPECT_EQ(exitStatusOf([&] { recovery.perform(std::ref(operation)); }), kExitAborted);
  EXPECT_EQ(operation.calls, 1);
}

TEST(RecoveryTest, GeneralFailureCannotBeRetriedOnlyAbortLeadsOn) {
  MemoryConsole console;
  console.press("RrA");
  Recovery recovery(console);
  // One failure is enough here: a second call would succeed, perform would return, and the
  // expected abort would not come.
  FlakyOperation operation{Status::IoError("disk"), 1};
  EXPECT_EQ(exitStatusOf([&] { recovery.perform(std::ref(operation)); }), kExitAborted);
  // The failed operation is never carried out again: a retry fails at once.
  EXPECT_EQ(operation.calls, 1);
  // R, r and A each answer one report, giving messages on rows 1, 4 and 7 and prompts on rows 3, 6
  // and 9.
  for (int report = 0; report < 3; ++report) {
    EXPECT_EQ(console.rowText(1 + 3 * report), kGeneralMessage) << report;
    EXPECT_EQ(console.rowText(3 + 3 * report), kPrompt) << report;
  }
  EXPECT_TRUE(console.scriptDone());
}

TEST(RecoveryTest, MessagesKeepTheCurrentColour) {
  MemoryConsole console;
  console.press("R");
  console.setColour(kBright);
  Recovery recovery(console);
  FlakyOperation operation{Status::DeviceFault("off line"), 1};
  recovery.perform(std::ref(operation));
  // The device message is 55 characters long, all in the colour set before the failure.
  EXPECT_EQ(console.rowColours(1), std::string(55, 'F'));
}

TEST(RecoveryTest, PathNotFoundReportShowsTheFolderHighlighted) {
  MemoryConsole console;
  Recovery recovery(console);
  recovery.reportPathNotFound("nowhere/");
  // The report leaves row 1 empty to stand apart from the dialogue above it.
  EXPECT_EQ(console.rowText(2), "              Path nowhere/ not found");
  EXPECT_EQ(console.rowColours(2), std::string(14, '7') + "77777FFFFFFFF7777777777");
  EXPECT_EQ(console.rowText(3), "");
  EXPECT_EQ(console.rowText(4), "              Press <R>e-enter or <Q>uit");
  EXPECT_EQ(console.row(), 5);
}

}  // namespace
}  // namespace gorven
