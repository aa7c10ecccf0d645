#pragma once

#include "charts/chart_output.h"

namespace gorven {

// Ends a chart on every selected target: an empty line and the trailer line; on the printer also the
// form-feed line and the reset bytes, after which the printer job is submitted; then the chart file is
// closed. The chart closes its database and index files when it returns.
void writeChartTrailer(ChartOutput& output);

}  // namespace gorven
