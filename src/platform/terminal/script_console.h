#pragma once

#include <cstdio>
#include <memory>

#include "platform/terminal/console.h"

namespace gorven {

// The console for a script on standard input: one answer per input line, and a plain transcript of the
// screen's texts on `transcript` (no escape sequences; a column position is padded with blanks, a new
// row is a new line). A line longer than a typed answer can be on the terminal keeps its first
// characters. The transcript is written in large blocks, and before every read, so that the question is
// seen; a write that fails throws OutputFailed. At the end of the input every read throws InputEnded.
std::unique_ptr<Console> makeScriptConsole(int inputFd, std::FILE* transcript);

}  // namespace gorven
