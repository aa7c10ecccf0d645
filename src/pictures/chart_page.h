#pragma once

#include "pictures/canvas.h"

namespace gorven {

// What the pages of the fan and the pedigree charts share: the margin round the page, 10 mm in points,
// and the grey of outlines and connecting lines.
inline constexpr double kChartMargin = 28.35;
inline constexpr Rgb kOutline{0.45, 0.45, 0.45};

}  // namespace gorven
