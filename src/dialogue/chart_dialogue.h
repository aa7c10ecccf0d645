#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/chart_sink.h"
#include "platform/files/checked_files.h"
#include "platform/printing/checked_printer.h"
#include "platform/terminal/console.h"

namespace gorven {

// Where the run goes after a chart: the another-run-or-quit question, or the chart-type menu again.
enum class AfterChart { kAnotherRunOrQuit, kChartTypeMenu };

// The dialogue of a chart of the chart-type menu, from its first question to its end: the database and
// the chart file lie in `dataFolder`, the index is gorven.idx.
using ChartDialogue = AfterChart (*)(Console& console, CheckedFileSystem& files, CheckedPrinter& printer,
                                     const std::string& dataFolder);

// The two selections of a chart's output question; both are no when a chart starts.
struct OutputTarget {
  bool printer = false;
  bool disk = false;
};

// Where the dialogue's chart goes: always the screen; the chart file `chartFile`, created now (it replaces
// a file of that name, whole, when the chart is done), when the disk is selected; the printer when it is
// selected.
std::vector<std::unique_ptr<ChartSink>> chartSinks(Console& console, CheckedFileSystem& files,
                                                   CheckedPrinter& printer, OutputTarget target,
                                                   const std::string& chartFile);

}  // namespace gorven
