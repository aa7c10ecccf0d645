#pragma once

#include <string>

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

}  // namespace gorven
