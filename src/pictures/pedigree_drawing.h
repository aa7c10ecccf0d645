#pragma once

#include <string>

#include "pictures/canvas.h"
#include "pictures/paper.h"
#include "pictures/pedigree_chart.h"

namespace gorven {

// The pedigree on upright pages of `paper`, as a PDF or SVG file's bytes: when there is more than one
// chart, first the list of the charts, then a page for each chart, its boxes from left to right, five
// generations, each box the name and the birth, marriage and death with date and place, shortened to fit,
// and the references to other charts.
std::string drawPedigree(const Pedigree& pedigree, const Paper& paper, PictureFormat format);

// The fill of a box.
inline constexpr Rgb kPedigreeBoxFill{0.97, 0.96, 0.93};

}  // namespace gorven
