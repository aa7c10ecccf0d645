#pragma once

#include <string_view>

#include "platform/base/failure_policy.h"
#include "platform/base/status.h"
#include "platform/terminal/console.h"

namespace gorven {

// The screens of the program's one recovery point for run-time failures.

// Reports `failure`: the message of its kind, a line that names its cause (the Status's message, which says
// it in words a user understands), and the abort-or-retry prompt; a file in use by another process is
// reported by its cause alone. Returns when the user asks to carry a device fault or a file in use out
// again. A read of a record that no file has is reported with a line that says a retry cannot read it,
// and only abort is offered. After any other failure nothing can be carried out again, so a retry fails at
// once and the report is shown again, until abort. Abort throws ProgramEnd.
void reportFailure(Console& console, const Status& failure);

// The dialogue's failure policy: every failure is reported on the console, whose retry has the operation
// carried out again and whose abort ends the program.
class RecoveryScreens final : public FailurePolicy {
 public:
  explicit RecoveryScreens(Console& console) : console_(console) {}
  void failed(const Status& failure) override { reportFailure(console_, failure); }

 private:
  Console& console_;
};

// Reports that the data folder's presence test failed: the "Path ... not found" lines and the
// re-enter-or-quit line. `dataFolder` is shown as typed (UTF-8). The caller then waits for R or Q.
void reportPathNotFound(Console& console, std::string_view dataFolder);

}  // namespace gorven
