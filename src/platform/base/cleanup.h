#pragma once

#include <string>

namespace gorven {

// Files to remove when the program is killed while they are unfinished (the files of an index build).
// The file system that makes a file registers it, by its absolute path. Holds a few paths at once; a path
// that does not fit is not registered.
void removeOnAbnormalEnd(const std::string& absolutePath);
void forgetOnAbnormalEnd(const std::string& absolutePath);

// Folders of the program's own to remove, with the files in them, when the program is killed (a command's
// private temporary folder), by their absolute paths. Holds a few at once; a path that does not fit is not
// registered.
void removeFolderOnAbnormalEnd(const std::string& absolutePath);
void forgetFolderOnAbnormalEnd(const std::string& absolutePath);

// Removes the files in the folder `path` (not its subfolders) and then the folder, if it is empty then.
// Nothing is reported. Safe to call from a signal handler.
void removeFolderAndFiles(const char* path);

// Removes every registered file, then every registered folder with its files. Safe to call from a signal
// handler.
void runAbnormalEndCleanup();

// What every signal that ends the program does first: removes the registered files and restores the
// terminal when endProgramOnSignals was given a way to. Safe to call from a signal handler.
void runFatalSignalCleanup();

// Makes a write to a pipe whose reader has gone fail with EPIPE, to be reported as the failure it is, instead
// of ending the program by SIGPIPE with its unfinished files left behind.
void failWritesToClosedPipes();

// Makes SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGABRT end the program: the registered files are removed,
// `restoreTerminal` is called when given (it must be safe in a signal handler), and the exit status is
// 128 + the signal's number.
void endProgramOnSignals(void (*restoreTerminal)());

}  // namespace gorven
