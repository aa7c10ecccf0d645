#pragma once

#include <memory>

#include "platform/terminal/console.h"

namespace gorven {

// The console on the terminal of standard input and output: the 80x25 screen at its top left, or 24 of its
// rows on a terminal of 24 rows (see viewport.h). For a terminal smaller than 80x24 it writes a one-line
// message on standard error and returns null, leaving the terminal as it was. Rows that scroll off the top
// are kept (see scrollback.h), and at every key wait and line read the scroll keys and the mouse wheel
// move a view back through them (see CursesConsole::nextDialogueKey). The terminal is restored on
// every way out; at the normal end the last screen's rows are written out again, so that the last question
// stays in sight.
std::unique_ptr<Console> makeCursesConsole();

}  // namespace gorven
