#pragma once

#include <string>

#include "platform/base/failure_policy.h"

namespace gorven {

// The exit statuses of the commands, as sysexits.h names them (and 0 for done).
inline constexpr int kExitDone = 0;
inline constexpr int kExitAnswerIsNo = 1;     // not a descendant, nobody found, problems found
inline constexpr int kExitCommandUsage = 64;  // EX_USAGE: a mistake on the command line
inline constexpr int kExitBadData = 65;       // EX_DATAERR: no such RIN, a name that matches several
inline constexpr int kExitNoInput = 66;       // EX_NOINPUT: the folder or indiv2.dat missing or unreadable
inline constexpr int kExitUnavailable = 69;   // EX_UNAVAILABLE: the printer
inline constexpr int kExitCannotCreate = 73;  // EX_CANTCREAT: the output cannot be created
inline constexpr int kExitIoError = 74;       // EX_IOERR: a read or write error
inline constexpr int kExitReaderGone = 141;   // 128 + SIGPIPE: the reader of the output has gone

// Thrown to end a command that cannot go on: its exit status, and the one line it says on standard error
// (without "gorven: " and without a line end).
struct CommandFailure {
  int exitStatus;
  std::string message;
};

// The commands' failure policy: an operation that fails ends the command, a printer that cannot take the
// job with EX_UNAVAILABLE, any other failure with EX_IOERR, the Status's message said as it is; output to
// a pipe whose reader has gone ends it without a message, with the status of a program SIGPIPE ends.
class CommandFailurePolicy final : public FailurePolicy {
 public:
  void failed(const Status& failure) override;
};

}  // namespace gorven
