#pragma once

#include <string>
#include <vector>

#include "charts/chart_output.h"
#include "descendants/descendancy.h"
#include "descendants/descendant_numbers.h"

namespace gorven {

// The heading of a generation, with what its people are to the base: "Generation 1", "Generation 2:
// children", "Generation 3: grandchildren", "Generation 4: great-grandchildren", "Generation 5: 2nd
// great-grandchildren".
std::string generationHeading(int generation);

// "Descendants of NAME (RIN)" and a line that counts them.
std::vector<std::string> reportHeadingLines(const Descendancy& descendancy);

// The lines of the descendant at `place` (UTF-8, within 80 columns): the number, name and RIN and the
// parents' numbers; the birth and death; each marriage with the spouse's name, RIN and years and the
// marriage's date and place; and the children of each, in birth order, with their numbers, those with
// children of their own marked "+", those given in full elsewhere with "see N".
std::vector<std::string> descendantLines(const Descendancy& descendancy,
                                         const std::vector<std::string>& numbers, Numbering numbering,
                                         size_t place);

// The report on `output`, from its heading to the trailer: generation by generation, each with its
// heading, the lines of each descendant. A printed page holds whole entries where they fit, and each page
// after the first begins with the report's title and its page number.
void writeDescendantsReport(const Descendancy& descendancy, Numbering numbering, ChartOutput& output);

}  // namespace gorven
