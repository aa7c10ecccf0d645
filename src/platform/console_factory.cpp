/*
 * Chooses the console by whether standard input is a terminal.
 */
#include "platform/console_factory.h"

#include <unistd.h>

#include <cstdio>

#include "platform/cleanup.h"
#include "platform/curses_console.h"
#include "platform/script_console.h"

namespace gorven {

std::unique_ptr<Console> makeConsole() {
  if (isatty(STDIN_FILENO)) return makeCursesConsole();
  // Null because there is no terminal on standard input to restore.
  endProgramOnSignals(nullptr);
  return makeScriptConsole(STDIN_FILENO, stdout);
}

}  // namespace gorven
