#pragma once

#include <string_view>

#include "platform/base/failure_policy.h"
#include "platform/printing/printer.h"

namespace gorven {

// The printer as the charts use it: every operation returns only once it has succeeded, a failure having
// gone to the FailurePolicy first (see CheckedFileSystem). A failed write added nothing and a failed
// submission kept the job, so carrying either out again is the retry.
class CheckedPrinter {
 public:
  // `target` and `policy` must outlive this.
  CheckedPrinter(Printer& target, FailurePolicy& policy) : target_(target), policy_(policy) {}

  void checkReady() {
    carryOut(policy_, [&] { return target_.checkReady(); });
  }
  // Giving a title cannot fail.
  void titleJob(std::string_view title) { target_.titleJob(title); }
  void write(std::string_view bytes) {
    carryOut(policy_, [&] { return target_.write(bytes); });
  }
  void writeControl(std::string_view bytes) {
    carryOut(policy_, [&] { return target_.writeControl(bytes); });
  }
  void endJob() {
    carryOut(policy_, [&] { return target_.endJob(); });
  }

 private:
  Printer& target_;
  FailurePolicy& policy_;
};

}  // namespace gorven
