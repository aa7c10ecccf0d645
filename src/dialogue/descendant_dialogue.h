#pragma once

#include <string>

#include "dialogue/chart_dialogue.h"

namespace gorven {

// The descendant chart of the chart-type menu: the selection of the ancestor and then of the descendant,
// the line check, and then the chart from its output question to the chart trailer, or the
// not-a-descendant message and the re-enter-or-quit question. The chart file is descdat.txt. Throws
// ProgramEnd when the user quits at a search-again question.
AfterChart runDescendantChart(Console& console, CheckedFileSystem& files, CheckedPrinter& printer,
                              const std::string& dataFolder);

}  // namespace gorven
