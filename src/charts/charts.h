#pragma once

#include "app/session.h"

namespace gorven {

// The Ahnentafel chart, from its output question to the chart trailer. The run goes on with the
// another-run-or-quit question.
void runAhnentafelChart(Session& session);

// Where the run goes after a descendant chart.
enum class AfterDescendantChart { kAnotherRunOrQuit, kChartTypeMenu };

// The descendant chart: the two selections, the line check, the chart or the not-a-descendant message.
// Throws ProgramEnd when the user quits at a search-again question.
AfterDescendantChart runDescendantChart(Session& session);

}  // namespace gorven
