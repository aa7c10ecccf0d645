#pragma once

#include <memory>

#include "charts/chart_output.h"
#include "commands/arguments.h"
#include "commands/command.h"
#include "platform/base/failure_policy.h"
#include "platform/printing/checked_printer.h"

namespace gorven {

// Where a chart command's chart goes: where the dialogue's disk file goes, to the file of -o or to standard
// output, and with --print also to the printer, as the dialogue's printer selection sends it: to the
// spooler's destination of --printer in the mode of --print-as.
class ChartTargets {
 public:
  // --printer or --print-as without --print, and a mode other than raw or text, are usage mistakes.
  ChartTargets(const Arguments& arguments, const CommandContext& context, FailurePolicy& policy);

  // The output the chart is written through; a file that cannot be created throws CommandFailure with
  // EX_CANTCREAT. It must not outlive the targets.
  std::unique_ptr<ChartOutput> open();

 private:
  const Arguments& arguments_;
  const CommandContext& context_;
  FailurePolicy& policy_;
  std::unique_ptr<Printer> printer_;
  std::unique_ptr<CheckedPrinter> checkedPrinter_;
};

}  // namespace gorven
