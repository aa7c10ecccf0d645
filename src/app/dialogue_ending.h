#pragma once

#include <string>

#include "app/dialogue_files.h"
#include "platform/printing/printer.h"
#include "platform/terminal/console.h"

namespace gorven {

// How the dialogue ended: the program's exit status, and the line it says on standard error once the
// console is gone and the terminal is itself again (empty for none, else without "gorven: ").
struct DialogueEnding {
  int exitStatus = 0;
  std::string message;
};

// Runs the dialogue (runDialogue) to its end and tells how it ended: normally, after an abort or a quit,
// when the input ended (script mode; "index kept." when an index is there), when the transcript could not
// be written, or with memory exhausted ("out of memory", kExitOutOfMemory). Each way out unwinds the
// dialogue first, which removes the files it had not finished.
DialogueEnding runDialogueToItsEnd(Console& console, const DialogueFiles& files, Printer& printer);

}  // namespace gorven
