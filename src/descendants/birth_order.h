#pragma once

#include <vector>

#include "family/family_store.h"

namespace gorven {

// The children of a marriage in birth order: by their birth dates (year, month, day), those without a
// birth year keeping their places in the store's order (RIN order in the PAF files), the others sorted
// into the places the dated ones hold; children born on the same date keep the store's order.
std::vector<Rin> childrenInBirthOrder(const FamilyStore& store, MarriageId marriage);

}  // namespace gorven
