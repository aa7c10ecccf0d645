#pragma once

#include <memory>

#include "platform/console.h"

namespace gorven {

// The console on the terminal of standard input and output: an 80x25 window at its top left. For a
// smaller terminal it writes a one-line message on standard error and returns null, leaving the terminal
// as it was. The terminal is restored on every way out; at the normal end the last screen's rows are
// written out again, so that the last question stays in sight.
std::unique_ptr<Console> makeCursesConsole();

}  // namespace gorven
