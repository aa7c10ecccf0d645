#include "platform/terminal/console_factory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/base/cleanup.h"
#include "platform/terminal/curses_console.h"
#include "platform/terminal/script_console.h"

namespace gorven {

bool openStandardDescriptors() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest descriptor free is the one that is closed, since those below it are open.
    if (::open("/dev/null", O_RDWR) != fd) return false;
  }
  return true;
}

std::unique_ptr<Console> makeConsole() {
  if (isatty(STDIN_FILENO)) return makeCursesConsole();
  endProgramOnSignals(nullptr);
  failWritesToClosedPipes();
  return makeScriptConsole(STDIN_FILENO, stdout);
}

}  // namespace gorven
