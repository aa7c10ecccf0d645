#include "ui/recovery_screens.h"

#include "platform/base/cp437.h"
#include "ui/program_end.h"
#include "ui/prompts.h"

namespace gorven {
namespace {

// Shows the abort-or-retry prompt; returns on retry, throws ProgramEnd on abort.
void askAbortOrRetry(Console& console) {
  console.endLine();
  printAt(console, 1, "");
  printKeyedQuestion(console, {"Enter <", "A", ">bort, or <", "R", ">etry "});
  console.endLine();
  if (waitForChoice(console, "AaRr") == 1) throw ProgramEnd{kExitAborted};
}

// Shows the prompt of a failure that no retry can mend; throws ProgramEnd when the user aborts.
void askAbort(Console& console) {
  console.endLine();
  printAt(console, 1, "");
  printKeyedQuestion(console, {"Enter <", "A", ">bort "});
  console.endLine();
  waitForChoice(console, "Aa");
  throw ProgramEnd{kExitAborted};
}

// The line of the failure's cause, when it has one.
void showCause(Console& console, const Status& failure) {
  if (failure.message().empty()) return;
  console.print(utf8ToCp437(failure.message()));
  console.endLine();
}

// The message of the failure's kind, then the line of its cause.
void showFailure(Console& console, std::string_view message, const Status& failure) {
  console.print(message);
  console.endLine();
  showCause(console, failure);
}

}  // namespace

void reportFailure(Console& console, const Status& failure) {
  // A file in use is no fault of a device or of the program: its cause says all.
  if (failure.isInUse()) {
    showCause(console, failure);
    askAbortOrRetry(console);
    return;
  }
  if (failure.isDeviceFault()) {
    showFailure(console, "Device I/O error.  Printer not on line or out of paper.", failure);
    askAbortOrRetry(console);
    return;
  }
  constexpr std::string_view kGeneralMessage = "Unknown Error Encountered.  Program Terminating.";
  // The record would be asked for again, and fail again.
  if (failure.isNoSuchRecord()) {
    showFailure(console, kGeneralMessage, failure);
    console.print("A retry cannot read it: the database files are damaged.");
    console.endLine();
    askAbort(console);
  }
  for (;;) {
    showFailure(console, kGeneralMessage, failure);
    askAbortOrRetry(console);
  }
}

void reportPathNotFound(Console& console, std::string_view dataFolder) {
  showReenterOrQuit(console, {"Path ", utf8ToCp437(dataFolder), " not found"});
}

}  // namespace gorven
