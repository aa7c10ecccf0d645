#pragma once

namespace gorven {

// Whether the terminal database describes the type (TERM) of the terminal on `fd`: when curses cannot
// start, it tells a type it does not know from a terminal it cannot set up, such as a window too large.
bool terminalTypeIsKnown(int fd);

}  // namespace gorven
