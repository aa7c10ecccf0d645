#pragma once

#include <vector>

#include "db/family_records.h"

namespace gorven {

// The loops of parents links: individuals who are their own ancestors. Each loop comes once, as its RINs
// from the lowest on, each the child of the next, and the lowest again at its end: {5, 12, 7, 5}. A
// depth-first walk over the parents that visits each individual once, so that the time grows with the
// individuals and not with the paths through a collapsing ancestry.
std::vector<std::vector<int>> ancestorLoops(const FamilyRecords& records);

}  // namespace gorven
