#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "index/index_entry.h"
#include "index/index_file.h"

namespace gorven {

// The two ends of a line of descent in the ancestor index.
struct LineOfDescent {
  IndexEntry ancestor;          // the highest-numbered entry of the chosen ancestor
  double descendantNumber = 0;  // the lowest number of the chosen descendant
};

// Whether halving `ancestorNumber` again and again (each step from a person to the child on the line
// towards number 1) arrives at `descendantNumber`.
bool descendsTo(double ancestorNumber, double descendantNumber);

// The line from the chosen ancestor to the chosen descendant: the lowest number the index holds for the
// descendant and the highest for the ancestor, when both are there and the first descends to the second.
std::optional<LineOfDescent> findLineOfDescent(const AncestorIndex& index, double ancestorRin,
                                               double descendantRin);

// The title with 38 - L/2 leading blanks (L its length); a title of more than 77 characters gets none.
std::string centredTitle(std::string_view title);

}  // namespace gorven
