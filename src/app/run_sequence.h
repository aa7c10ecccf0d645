#pragma once

#include "app/dialogue_files.h"
#include "platform/printing/printer.h"
#include "platform/terminal/console.h"

namespace gorven {

// The dialogue, the program without a command: the banner, then runs until the user quits, aborts or input
// ends. Returns the exit status; throws InputEnded when the console's input has ended.
int runDialogue(Console& console, const DialogueFiles& files, Printer& printer);

}  // namespace gorven
