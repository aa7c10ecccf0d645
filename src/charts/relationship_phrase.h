#pragma once

#include <string>
#include <string_view>

#include "charts/chart_output.h"

namespace gorven {

// The words for the ancestor of the k-th person on the line (the ancestor itself is 1) by the ancestor's
// sex character: "father of ", "grandmother of ", " 2 ggrandfather of "; empty for a sex other than M and
// F, and for k below 2.
std::string relationshipWords(int k, char ancestorSex);

// The closing sentence of a descendant chart whose last person, `descendantName`, is the k-th on the line:
// the ancestor's name, " is the ", the words, the descendant's name.
std::string relationshipPhrase(std::string_view ancestorName, char ancestorSex, int k,
                               std::string_view descendantName);

// Writes `phrase` after the last person of the line: from column 6 on the screen, after six blanks in the
// chart file and on the printer, each time after an empty line.
void writeRelationshipPhrase(ChartOutput& output, const std::string& phrase);

}  // namespace gorven
