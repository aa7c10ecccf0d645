#pragma once

#include <string>

namespace gorven {

// Files to remove when the program is killed while they are unfinished (the temporary files of an index
// build). A relative path is taken from the process's working directory at the time of the call. Holds a
// few paths at once; a path that does not fit is not registered.
void removeOnAbnormalEnd(const std::string& path);
void forgetOnAbnormalEnd(const std::string& path);

// Removes every registered file. Safe to call from a signal handler.
void runAbnormalEndCleanup();

// Makes SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGABRT end the program: the registered files are removed,
// `restoreTerminal` is called when given (it must be safe in a signal handler), and the exit status is
// 128 + the signal's number.
void endProgramOnSignals(void (*restoreTerminal)());

}  // namespace gorven
