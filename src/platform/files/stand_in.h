#pragma once

#include <string>

#include "platform/base/cleanup.h"
#include "platform/base/status.h"
#include "platform/files/posix_open.h"

namespace gorven {

// A stand-in: a fresh file made beside a target, which takes the target's place by a rename once it is
// whole, so that the target is either as it was or replaced whole.
struct StandIn {
  int fd = -1;  // open for writing
  std::string path;
  FileIdentity identity;
};

// Makes the stand-in of `target`: hidden, in the target's folder, named after the target, the program and
// the process (".NAME.gorven-PID-N"), so that no other process makes a file of that name. It is registered
// with the signal cleanup before it is made and known as made before any signal can end the program, so a
// signal never leaves it behind. A name that is taken (by a file, a link or a folder someone put there) is
// passed over for another.
Status makeStandIn(const PosixPath& target, StandIn* standIn);

// Removes the stand-in, which this process made, and closes it.
void discardStandIn(StandIn* standIn);

}  // namespace gorven
