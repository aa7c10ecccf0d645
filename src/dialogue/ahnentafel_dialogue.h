#pragma once

#include <string>

#include "dialogue/chart_dialogue.h"

namespace gorven {

// The Ahnentafel chart of the chart-type menu: the output question, then the whole ancestor index in
// number order on the screen and on the targets the user selects; the chart file is AHNENTAF.TXT. With the
// printer selected, the number of pages it will print is shown below the output question; a chart of more
// than 100 pages asks whether to print it, and without the printer it goes on to the screen and the chart
// file as selected.
AfterChart runAhnentafelChart(Console& console, CheckedFileSystem& files, CheckedPrinter& printer,
                              const std::string& dataFolder);

}  // namespace gorven
