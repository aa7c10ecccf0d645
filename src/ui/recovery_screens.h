#pragma once

#include <string_view>

#include "platform/console.h"
#include "platform/status.h"

namespace gorven {

// The screens of the program's one recovery point for run-time failures.

// Reports `failure` with its message and the abort-or-retry prompt. Returns when the user asks to carry a
// device fault out again. After any other failure nothing can be carried out again, so a retry fails at
// once and the report is shown again, until abort. Abort throws ProgramEnd.
void reportFailure(Console& console, const Status& failure);

// Reports that the data folder's presence test failed: the "Path ... not found" lines and the
// re-enter-or-quit line. `dataFolder` is shown as typed (UTF-8). The caller then waits for R or Q.
void reportPathNotFound(Console& console, std::string_view dataFolder);

}  // namespace gorven
