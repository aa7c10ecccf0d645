/*
 * Turns the user's selections into the list of sinks a chart writes to, the screen first.
 */
#include "dialogue/chart_dialogue.h"

#include "charts/chart_sinks.h"

namespace gorven {

std::vector<std::unique_ptr<ChartSink>> chartSinks(Console& console, CheckedFileSystem& files,
                                                   CheckedPrinter& printer, OutputTarget target,
                                                   const std::string& chartFile) {
  std::vector<std::unique_ptr<ChartSink>> sinks;
  sinks.push_back(std::make_unique<ScreenSink>(console));
  // createTextFile runs only with the disk selected, so otherwise a chart file already there
  // stays.
  if (target.disk) sinks.push_back(std::make_unique<ChartFileSink>(files.createTextFile(chartFile)));
  if (target.printer) sinks.push_back(std::make_unique<PrinterSink>(printer));
  return sinks;
}

}  // namespace gorven
