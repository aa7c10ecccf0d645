#include "platform/terminal/console_factory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

namespace {

// Puts the terminal (/dev/tty) on standard output, which is not one: the screen is drawn where the keys
// come from, never into the file or pipe the output was sent to. False, said on standard error, when the
// program has no terminal to draw on.
bool drawOnTheTerminal() {
  const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0 || dup2(terminal, STDOUT_FILENO) < 0) {
    std::fprintf(stderr,
                 "gorven: standard output is not a terminal, and the terminal cannot be opened in its place "
                 "(/dev/tty: %s).\n",
                 std::strerror(errno));
    if (terminal >= 0) ::close(terminal);
    return false;
  }
  ::close(terminal);
  return true;
}

}  // namespace

std::unique_ptr<Console> makeConsole() {
  if (isatty(STDIN_FILENO)) {
    if (!isatty(STDOUT_FILENO) && !drawOnTheTerminal()) return nullptr;
    return makeCursesConsole();
  }
  endProgramOnSignals(nullptr);
  failWritesToClosedPipes();
  return makeScriptConsole(STDIN_FILENO, stdout);
}

}  // namespace gorven
