#pragma once

#include <vector>

#include "db/database.h"
#include "index/ancestor_walk.h"

namespace gorven {

// The parents the database records for an individual, by RIN, and the link of their couple; 0 for what is
// not recorded.
struct RecordedParents {
  int father = 0;
  int mother = 0;
  int couple = 0;
};

// The parents as the index reads them (parentsOf), by RIN.
RecordedParents recordedParents(const Parents& parents);

// The parents of `rin` as the index reads them. A RIN not above 0 records nobody.
RecordedParents recordedParents(const Database& db, int rin);

// The RINs of the ancestors of `baseRin` by Ahnentafel number, over `generations` generations: element n
// (from 1 to 2^generations - 1) is the RIN at number n, 0 where nobody is recorded; element 0 is unused.
// The database is read generation by generation, each recorded individual's parents once.
std::vector<int> ancestorsByNumber(const Database& db, int baseRin, int generations);

}  // namespace gorven
