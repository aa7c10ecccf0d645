#pragma once

#include <string_view>

#include "platform/console.h"
#include "platform/status.h"

namespace gorven {

// Thrown to end the program at once: after abort at the recovery prompt, after quit at the search-again
// question, or when input has ended. Unwinding closes every open file; main turns it into the exit status.
struct ProgramEnd {
  int exitStatus;
};

// Exit statuses of the program.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitAborted = 1;
inline constexpr int kExitInputEnded = 2;

// The program's one recovery point for run-time failures. Every operation that can fail is carried out
// through perform(), which reports a failure on the console with its own messages and the abort-or-retry
// prompt.
class Recovery {
 public:
  explicit Recovery(Console& console) : console_(console) {}

  // Carries out `operation` (a callable returning Status) until it succeeds. After a device fault, R
  // carries it out again from its beginning; after any other failure nothing can be retried, so R reports
  // a new failure; A ends the program by throwing ProgramEnd. Returns only once `operation` has succeeded.
  // A template, so that the reads on the program's hot paths cost no call through a std::function.
  template <typename Operation>
  void perform(Operation&& operation) {
    for (Status status = operation(); !status.ok(); status = operation()) report(status);
  }

  // Reports that the data folder's presence test failed: the "Path ... not found" lines and the
  // re-enter-or-quit line. `dataFolder` is shown as typed (UTF-8). The caller then waits for R or Q.
  void reportPathNotFound(std::string_view dataFolder);

 private:
  // Reports a failure; returns when the user asks to retry a device fault, throws ProgramEnd on abort.
  void report(const Status& failure);
  // Shows the abort-or-retry prompt; returns on retry, throws ProgramEnd on abort.
  void askRetry();

  Console& console_;
};

}  // namespace gorven
