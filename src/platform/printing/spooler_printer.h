#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printing/printer.h"
#include "platform/printing/typesetter.h"

namespace gorven {

// How the spooler printer sends a chart.
enum class PrinterMode {
  // Raw for a raw queue (one without a driver), text for every other destination.
  kFollowDestination,
  // The old printer's bytes unchanged, as one raw job: for a printer that understands them.
  kRaw,
  // The chart's pages as a PDF that the spooler prints on the queue's printer (see Typesetter).
  kText,
};

// The mode a --print-as value names: "raw" or "text"; none for any other text.
std::optional<PrinterMode> printerModeOfText(std::string_view text);

struct SpoolerSettings {
  // The destination's name; empty for the default destination.
  std::string destination;
  PrinterMode mode = PrinterMode::kFollowDestination;
};

// Whether `name` can name a destination as CUPS names them: a queue, or a queue and one of its instances
// ("office/draft"), each of 1 to 127 bytes that are neither control characters nor blanks, "/", "\\",
// "#", "?" or quotes. A name that begins with "-" is refused too: the spooler's programs would take it for
// an option.
bool isDestinationName(std::string_view name);

// How long a spooler program may take to answer before it counts as hung.
inline constexpr std::chrono::seconds kSpoolerAnswerLimit{30};

// The system's print spooler (CUPS), driven through its programs lpstat, lpoptions and lp. Each job goes
// to the destination of `settings` as one job, submitted when the chart's printer output ends, with the
// job's title; a text job is the PDF that `typesetter` (which must outlive the printer) makes of it. A
// missing destination, one that does not accept jobs, a missing program, one that does not answer within
// `answerLimit` (it is killed, and a retry runs it again) and a failed submission are device faults whose
// message tells the user the cause and, where there is one, the fix.
std::unique_ptr<Printer> makeSpoolerPrinter(SpoolerSettings settings, const Typesetter& typesetter,
                                            std::chrono::seconds answerLimit = kSpoolerAnswerLimit);

}  // namespace gorven
