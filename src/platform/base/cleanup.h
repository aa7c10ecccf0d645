#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace gorven {

// What a signal that ends the program undoes first: the programs it runs, the files it is making that must
// not outlive it unfinished (the files of an index build, a chart written beside the old one) and the
// terminal's modes.

// Which file a path names: the device and the inode that stat gives.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
};

// Registers the file `absolutePath` for removal when a signal ends the program, before the file is made.
// The path is removed only once noteMadeFile has said which file this process made there, and only while it
// still names that file: so the cleanup never removes what another program or the user put at that name.
// Holds a few paths at once; a path that does not fit is not registered.
void removeOnAbnormalEnd(const std::string& absolutePath);
// The registered `absolutePath` names, or is about to name by a rename, the file `made` that this process
// made. Called with the signals held back (see HeldSignals) from the call that makes the file to this one,
// so that no signal falls between them.
void noteMadeFile(const std::string& absolutePath, FileIdentity made);
void forgetOnAbnormalEnd(const std::string& absolutePath);
// Removes `absolutePath` now if it names the file this process made there, as noteMadeFile told, and
// forgets it either way.
void removeMadeFile(const std::string& absolutePath);
// Removes `absolutePath` now if it still names the file `made`, which this process made there, and forgets
// it: the file goes whether or not the cleanup had room for its path.
void removeMadeFile(const std::string& absolutePath, FileIdentity made);

// Whether `path` names the file `identity`, itself and not through a link. Safe to call from a signal
// handler.
bool namesFile(const char* path, FileIdentity identity);

// Registers the process group of a program that the program runs, to be killed, and its leader waited for,
// when a signal ends the program. Registered with the signals held back from before the fork.
void killOnAbnormalEnd(pid_t processGroup);
void forgetProcessGroup(pid_t processGroup);

// Holds back the signals that end the program while it lives; they come once it ends.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

  // In a child process forked while they were held: gives the signals their default actions and lets them
  // through again, so that one that comes before the exec ends the child alone and never runs the
  // program's cleanup in it.
  void releaseInChild() const;

 private:
  sigset_t before_;
};

// Removes every registered file that this process made. Safe to call from a signal handler.
void runAbnormalEndCleanup();

// What every signal that ends the program does first: kills the registered process groups, removes the
// registered files and restores the terminal when endProgramOnSignals was given a way to. Safe to call from
// a signal handler.
void runFatalSignalCleanup();

// Makes a write to a pipe whose reader has gone fail with EPIPE, to be reported as the failure it is, instead
// of ending the program by SIGPIPE with its unfinished files left behind.
void failWritesToClosedPipes();

// Makes a write beyond the file-size limit (ulimit -f) fail with EFBIG, to be reported as the failure it
// is ("File too large"), as a full disk is, instead of ending the program by SIGXFSZ with its unfinished
// files left behind.
void failWritesBeyondTheSizeLimit();

// The exit status of a program whose memory is exhausted, the dialogue's and the commands' alike: EX_OSERR
// of sysexits.h. It says "gorven: out of memory" (kOutOfMemory) and nothing more.
inline constexpr int kExitOutOfMemory = 71;
inline constexpr const char* kOutOfMemory = "out of memory";

// Ends the program where memory (or another resource of the system, such as a thread) has run out and
// nothing can unwind, as in a library that gives up: says `line` (ending in a line end) on standard error,
// does what a signal that ends the program does first (runFatalSignalCleanup), and exits with
// kExitOutOfMemory. Safe in a signal handler.
[[noreturn]] void endForLackOfResources(std::string_view line);
// endForLackOfResources with "gorven: out of memory".
[[noreturn]] void endOutOfMemory();

// Makes SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGABRT end the program: the registered process groups are
// killed, the registered files removed, `restoreTerminal` is called when given (it must be safe in a signal
// handler), and the exit status is 128 + the signal's number.
void endProgramOnSignals(void (*restoreTerminal)());

}  // namespace gorven
