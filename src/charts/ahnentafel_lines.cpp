/*
 * Builds a chart's heading, generation and end lines as strings without line ends.
 */
#include "charts/ahnentafel_lines.h"

namespace gorven {

std::string ahnentafelHeading() { return std::string(28, ' ') + "AHNENTAFEL CHART"; }

std::string generationHeading(int generation, HeadingForm form) {
  std::string text = " " + std::to_string(generation);
  // Generation 7 becomes " 7" and three blanks; " 12345" is already longer and stays whole.
  if (form == HeadingForm::kPadded && text.size() < 5) text.resize(5, ' ');
  return std::string(29, '+') + " Generation " + text + std::string(32, '+');
}

std::string ahnentafelEndLine() { return std::string(35, '+') + " THE END " + std::string(35, '+'); }

}  // namespace gorven
