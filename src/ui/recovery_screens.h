#pragma once

#include <string_view>

#include "platform/base/status.h"
#include "platform/terminal/console.h"

namespace gorven {

// The screens of the program's one recovery point for run-time failures.

// Reports `failure`: the message of its kind, a line that names its cause (the Status's message, which says
// it in words a user understands), and the abort-or-retry prompt; a file in use by another process is
// reported by its cause alone. Returns when the user asks to carry a device fault or a file in use out
// again. After any other failure nothing can be carried out again, so a retry fails at once and the report
// is shown again, until abort. Abort throws ProgramEnd.
void reportFailure(Console& console, const Status& failure);

// Carries out `operation` (a callable returning Status) until it succeeds, reporting every failure; returns
// only then. A template, so that the reads on the program's hot paths cost no call through a
// std::function.
template <typename Operation>
void carryOut(Console& console, Operation&& operation) {
  for (Status status = operation(); !status.ok(); status = operation()) reportFailure(console, status);
}

// Reports that the data folder's presence test failed: the "Path ... not found" lines and the
// re-enter-or-quit line. `dataFolder` is shown as typed (UTF-8). The caller then waits for R or Q.
void reportPathNotFound(Console& console, std::string_view dataFolder);

}  // namespace gorven
