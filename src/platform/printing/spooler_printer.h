#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printing/printer.h"

namespace gorven {

// How the spooler printer sends a chart.
enum class PrinterMode {
  // Raw for a raw queue (one without a driver), text for every other destination.
  kFollowDestination,
  // The old printer's bytes unchanged, as one raw job: for a printer that understands them.
  kRaw,
  // A plain text job that the spooler lays out for the queue's printer (see TextJob).
  kText,
};

// The mode a --print-as value names: "raw" or "text"; none for any other text.
std::optional<PrinterMode> printerModeOfText(std::string_view text);

struct SpoolerSettings {
  // The destination's name; empty for the default destination.
  std::string destination;
  PrinterMode mode = PrinterMode::kFollowDestination;
};

// The system's print spooler (CUPS), driven through its programs lpstat, lpoptions and lp. Each job goes
// to the destination of `settings` as one job, submitted when the chart's printer output ends. A missing
// destination, one that does not accept jobs, a missing program and a failed submission are device faults
// whose message tells the user the cause and, where there is one, the fix.
std::unique_ptr<Printer> makeSpoolerPrinter(SpoolerSettings settings = {});

}  // namespace gorven
