#pragma once

#include <memory>

#include "commands/arguments.h"
#include "commands/command.h"
#include "platform/base/failure_policy.h"
#include "platform/printing/checked_printer.h"

namespace gorven {

// The printer of a chart command: the spooler's destination of --printer in the mode of --print-as when
// --print is given, none otherwise. --printer or --print-as without --print, and a mode other than raw or
// text, are usage mistakes.
class CommandPrinter {
 public:
  CommandPrinter(const Arguments& arguments, const CommandContext& context, FailurePolicy& policy);
  // The printer to print on; null when the chart is not printed.
  CheckedPrinter* get() const { return checked_.get(); }

 private:
  std::unique_ptr<Printer> printer_;
  std::unique_ptr<CheckedPrinter> checked_;
};

}  // namespace gorven
