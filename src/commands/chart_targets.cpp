#include "commands/chart_targets.h"

#include "commands/command_output.h"
#include "platform/printing/spooler_printer.h"

namespace gorven {

ChartTargets::ChartTargets(const Arguments& arguments, const CommandContext& context, FailurePolicy& policy)
    : arguments_(arguments), context_(context), policy_(policy) {
  SpoolerSettings settings;
  if (const std::optional<std::string> mode = arguments.value("--print-as")) {
    const std::optional<PrinterMode> asked = printerModeOfText(*mode);
    if (!asked) usageMistake("option '--print-as' takes raw or text, not '" + *mode + "'");
    settings.mode = *asked;
  }
  settings.destination = arguments.value("--printer").value_or("");
  if (arguments.has("--printer") && !isDestinationName(settings.destination)) {
    usageMistake("option '--printer' takes the name of a printer (lpstat -a lists them)");
  }
  if (!arguments.has("--print")) {
    if (arguments.has("--printer") || arguments.has("--print-as")) {
      usageMistake("options '--printer' and '--print-as' go with '--print'");
    }
    return;
  }
  printer_ = context.makePrinter(settings);
  checkedPrinter_ = std::make_unique<CheckedPrinter>(*printer_, policy);
}

std::unique_ptr<ChartOutput> ChartTargets::open() {
  auto output = std::make_unique<ChartOutput>(nullptr, OutputTarget{checkedPrinter_ != nullptr, true},
                                              checkedPrinter_.get());
  output->useChartFile(
      openCommandOutput(context_.files, policy_, arguments_.value("-o"), context_.standardOutput));
  return output;
}

}  // namespace gorven
