#pragma once

#include <string>

namespace gorven {

// The Ahnentafel chart's own lines.
std::string ahnentafelHeading();

// The padded form fills the generation text up to five characters; the chart file shows generation 1 in
// the unpadded form.
enum class HeadingForm { kPadded, kUnpadded };
std::string generationHeading(int generation, HeadingForm form);

std::string ahnentafelEndLine();

}  // namespace gorven
