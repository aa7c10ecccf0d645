#pragma once

#include <cstddef>
#include <string>

#include "pictures/canvas.h"
#include "pictures/fan_chart.h"
#include "pictures/paper.h"

namespace gorven {

// The fan chart on one landscape page of `paper`, as a PDF, SVG or PNG file's bytes: the base person in
// the half disc at the centre, each generation a ring around it, each recorded ancestor's cell filled
// and holding the name and years, written as large as the cell allows and left out where even the
// smallest readable text does not fit; the cells of a repeated ancestor share a colour, which the legend
// under the fan explains.
std::string drawFanChart(const FanChart& chart, const Paper& paper, PictureFormat format);
// The same on `canvas`, whose page is `page` (landscape already).
void drawFanChart(const FanChart& chart, const Paper& page, Canvas& canvas);

// The fill of the cells of the repeated ancestor `index` of a chart's `repeated`. The first twelve are
// clearly apart; further ones take the same hues in other shades.
Rgb repeatedAncestorColour(size_t index);
// The fill of the cells of the other recorded ancestors; the cells of those not recorded are white.
inline constexpr Rgb kRecordedFill{0.95, 0.94, 0.91};

}  // namespace gorven
