#pragma once

#include <string>
#include <utility>

#include "platform/base/cleanup.h"
#include "platform/base/status.h"
#include "platform/files/posix_open.h"

namespace gorven {

// A stand-in: a fresh file made beside a target, which takes the target's place by a rename once it is
// whole, so that the target is either as it was or replaced whole.
//
// A program killed while it writes one leaves it behind, and a process id alone cannot tell whether its
// maker still runs, since ids are used again. So each stand-in is locked by its maker (an open file
// description lock, which the system releases when the maker ends, however it ends, and which programs on
// other machines sharing the folder see too) from just after it is made until it is renamed or removed;
// a stand-in whose lock anyone can take belongs to no live program. Whoever takes the lock first owns the
// file: a program that makes a stand-in and finds its lock taken, or the file gone once it has the lock,
// leaves it to the one that took it and makes another.
struct StandIn {
  int fd = -1;      // open for reading and writing
  int holder = -1;  // a second descriptor of the same open file, which keeps the lock when `fd` is closed
  std::string path;
  FileIdentity identity;
};

// Makes the stand-in of `target`: hidden, in the target's folder, named after the target, the program and
// the process (".NAME.gorven-PID-N"), so that no other process makes a file of that name, and locked. It
// is registered with the signal cleanup before it is made and known as made before any signal can end the
// program, so a signal never leaves it behind. A name that is taken (by a file, a link or a folder someone
// put there) is passed over for another. The stand-ins that ended programs left in the folder are removed
// first. A folder at the target's name, which would refuse only the rename at the end, is refused now, and
// so is a target in /dev or /proc (refuseInSystemFolders).
Status makeStandIn(const PosixPath& target, StandIn* standIn);

// Removes the stand-in, which this process made, and closes it.
void discardStandIn(StandIn* standIn);

// Closes the stand-in's descriptors once it has taken the target's place.
void closePlacedStandIn(StandIn* standIn);

// A stand-in for the life of the file written into it, `target` made anew: put in the target's place by
// place(), and discarded when it goes unless it was.
class StandInFile {
 public:
  StandInFile(StandIn standIn, PosixPath target) : standIn_(std::move(standIn)), target_(std::move(target)) {}
  ~StandInFile() {
    if (!placed_) discardStandIn(&standIn_);
  }
  StandInFile(const StandInFile&) = delete;
  StandInFile& operator=(const StandInFile&) = delete;

  // The descriptor open for writing the file; -1 once it is closed or taken.
  int fd() const { return standIn_.fd; }
  // Hands the descriptor over to a writer that closes it before place().
  int takeFd() { return std::exchange(standIn_.fd, -1); }
  // The target as failures name it.
  const std::string& shownPath() const { return target_.shown; }

  // Puts the stand-in, all of whose bytes are written, in the target's place: gives it the mode of the file
  // it replaces (and its owner and group where the process may give them), as editors do, closes the
  // descriptor where it is still open, to learn of a write that failed late, and renames it to the target,
  // which replaces a file or a link of that name whole and never writes through a link. A failure leaves
  // the stand-in to be put in place again or discarded.
  Status place();
  bool placed() const { return placed_; }
  // The failure of a use of the file once it is closed.
  Status closedFailure() const;

 private:
  StandIn standIn_;
  PosixPath target_;
  bool placed_ = false;
};

// Removes the stand-ins in `folder` (ending in "/") whose lock can be taken: those of programs that ended
// without removing them.
void removeAbandonedStandIns(const std::string& folder);

// What removeIfUnlocked found at a name.
enum class LeftFile { kRemoved, kHeld, kFailed };

// Removes the file `path` if it belongs to no live program: it is opened with `access` (O_RDONLY, or O_RDWR
// for a write lock), never through a link and without waiting, and must be a regular file whose lock of
// `type` can be taken. It is removed while that lock is held and only if `path` still names it, so the file
// of a live program is never removed; kRemoved too when the name names another file by then. kHeld when
// someone holds a conflicting lock: `*held`, when given, is then the file, left open for the caller to read
// and close. kFailed otherwise, errno telling why: the open's cause (ELOOP for a link), EISDIR for a
// folder, EINVAL for any other file that is not a regular one, or the lock's cause.
LeftFile removeIfUnlocked(const std::string& path, int access, short type, int* held);

}  // namespace gorven
