#pragma once

#include <vector>

#include "family/family_store.h"

namespace gorven {

// The RINs of the ancestors of `baseRin` by Ahnentafel number, over `generations` generations: element n
// (from 1 to 2^generations - 1) is the RIN at number n, Rin() where nobody is recorded; element 0 is
// unused. The store is asked generation by generation, each recorded individual's parents once.
std::vector<Rin> ancestorsByNumber(const FamilyStore& store, Rin baseRin, int generations);

}  // namespace gorven
