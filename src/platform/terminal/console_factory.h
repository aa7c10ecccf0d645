#pragma once

#include <memory>

#include "platform/terminal/console.h"

namespace gorven {

// Opens the null device on standard input, output and error where the program was started with one of
// them closed, so that no file the program opens becomes one of them (the transcript and messages would
// be written into it). False when the null device cannot be opened.
bool openStandardDescriptors();

// The terminal console when standard input is a terminal, the script console otherwise. The terminal
// console draws on the terminal (/dev/tty) when standard output is not one. Either way a kill signal
// removes the files registered for an abnormal end. Null when the terminal cannot be used (too small, of
// an unknown type, or not to be opened in place of standard output); the reason is on standard error then. In
// script mode a write to a closed pipe fails (EPIPE) instead of ending the program by SIGPIPE.
std::unique_ptr<Console> makeConsole();

}  // namespace gorven
