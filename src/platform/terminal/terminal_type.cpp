#include "platform/terminal/terminal_type.h"

// term.h defines a macro for every capability's name ("lines", "columns", ...), so it is kept to this file.
#include <curses.h>
#include <term.h>

namespace gorven {

bool terminalTypeIsKnown(int fd) {
  TERMINAL* const before = cur_term;
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return false;
  del_curterm(cur_term);
  set_curterm(before);
  return true;
}

}  // namespace gorven
