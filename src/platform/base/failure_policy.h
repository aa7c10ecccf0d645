#pragma once

#include "platform/base/status.h"

namespace gorven {

// What becomes of an operation on a file or a device that has failed. The dialogue shows its recovery
// screens, whose retry carries the operation out again; a command ends with a message and an exit status.
class FailurePolicy {
 public:
  virtual ~FailurePolicy() = default;
  // Called with each failure. Returns to have the operation carried out again, or throws to give it up.
  virtual void failed(const Status& failure) = 0;
};

// Carries out `operation` (a callable returning Status) until it succeeds, handing each failure to `policy`.
// A template, so that the reads on the program's hot paths cost no call through a std::function.
template <typename Operation>
void carryOut(FailurePolicy& policy, Operation&& operation) {
  for (Status status = operation(); !status.ok(); status = operation()) policy.failed(status);
}

}  // namespace gorven
