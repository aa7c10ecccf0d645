#pragma once

#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/printer.h"

namespace gorven {

// The whole program: the banner, then runs until the user quits, aborts or input ends. Returns the exit
// status; throws InputEnded when the console's input has ended.
int runProgram(Console& console, FileSystem& files, Printer& printer);

}  // namespace gorven
