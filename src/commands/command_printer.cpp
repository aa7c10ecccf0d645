/*
 * Builds the printer from the command line's options, or leaves both pointers null without
 * --print. The mode is checked first, so a wrong --print-as is reported as such even when --print
 * is missing.
 */
#include "commands/command_printer.h"

#include "platform/printing/spooler_printer.h"

namespace gorven {

CommandPrinter::CommandPrinter(const Arguments& arguments, const CommandContext& context,
                               FailurePolicy& policy) {
  SpoolerSettings settings;
  if (const std::optional<std::string> mode = arguments.value("--print-as")) {
    const std::optional<PrinterMode> asked = printerModeOfText(*mode);
    if (!asked) usageMistake("option '--print-as' takes raw or text, not '" + *mode + "'");
    settings.mode = *asked;
  }
  settings.destination = arguments.value("--printer").value_or("");
  if (!arguments.has("--print")) {
    if (arguments.has("--printer") || arguments.has("--print-as")) {
      usageMistake("options '--printer' and '--print-as' go with '--print'");
    }
    return;
  }
  printer_ = context.makePrinter(settings);
  // checked_ works on *printer_, so printer_ is declared before it and destroyed after it.
  checked_ = std::make_unique<CheckedPrinter>(*printer_, policy);
}

}  // namespace gorven
