#pragma once

#include <cstddef>
#include <string>

#include "pictures/canvas.h"
#include "pictures/fan_chart.h"
#include "pictures/paper.h"

namespace gorven {

// The fan chart on one landscape page of `paper`, as a PDF, SVG or PNG file's bytes: the base person in
// the half disc at the centre, each generation a ring around it, each recorded ancestor's cell filled
// and holding the name and years, written as large as the cell allows; where even the smallest readable
// name does not fit, the cell holds the Ahnentafel number as large as it can. The cells of
// a repeated ancestor share a colour or a mark, which the legend under the fan explains.
std::string drawFanChart(const FanChart& chart, const Paper& paper, PictureFormat format);
// The same on `canvas`, whose page is `page` (landscape already).
void drawFanChart(const FanChart& chart, const Paper& page, Canvas& canvas);

// The repeated ancestors that have a colour of their own: as many as stay clearly apart. The further ones of
// a chart's `repeated` are marked in their cells by their place in the legend, "(13)", on the fill of the
// other recorded ancestors.
inline constexpr size_t kRepeatedColours = 12;
// The fill of the cells of the repeated ancestor `index` (below kRepeatedColours) of a chart's `repeated`.
Rgb repeatedAncestorColour(size_t index);
// The fill of the cells of the other recorded ancestors; the cells of those not recorded are white.
inline constexpr Rgb kRecordedFill{0.95, 0.94, 0.91};

}  // namespace gorven
