#include "app/recovery.h"

#include "app/keyed_prompt.h"
#include "platform/cp437.h"

namespace gorven {

void Recovery::report(const Status& failure) {
  if (failure.isDeviceFault()) {
    console_.print("Device I/O error.  Printer not on line or out of paper.");
    console_.endLine();
    askRetry();
    return;
  }
  // A general failure is dropped once reported: a retry has nothing to carry out again, so it fails at
  // once and only abort leads on.
  for (;;) {
    console_.print("Unknown Error Encountered.  Program Terminating.");
    console_.endLine();
    askRetry();
  }
}

void Recovery::reportPathNotFound(std::string_view dataFolder) {
  showReenterOrQuit(console_, {"Path ", utf8ToCp437(dataFolder), " not found"});
}

void Recovery::askRetry() {
  console_.endLine();
  printAt(console_, 1, "");
  printKeyedQuestion(console_, {"Enter <", "A", ">bort, or <", "R", ">etry "});
  console_.endLine();
  if (waitForChoice(console_, "AaRr") == 1) throw ProgramEnd{kExitAborted};
}

}  // namespace gorven
