#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "db/database.h"
#include "index/ancestor_index.h"

namespace gorven {

// The largest Ahnentafel number the index records, 2^52: a double holds every whole number up to it
// exactly, and only the line of fathers, 52 fathers up from the base individual, reaches it.
inline constexpr uint64_t kLargestAhnentafelNumber = uint64_t{1} << 52;

// The generations of recorded numbers, counted here from 0 (the base individual): generation g holds the
// numbers 2^g to 2^(g + 1) - 1.
inline constexpr size_t kRecordedGenerations = 53;

// The program's bound on the entries of one index: links that loop through both parents of someone make
// the number of paths grow towards 2^52, and the bound keeps such a walk from running for ever.
inline constexpr uint64_t kIndexEntryBound = uint64_t{1} << 24;

// The parents recorded for an individual; a RIN of 0 for a parent who is missing (a husband or wife field
// not above 0).
struct Parents {
  Rin father;
  Rin mother;
  // The link of their marriage, the individual's parents link; 0 when the individual has none.
  int couple = 0;
};

// The parents of the individual `rin` as the walk and the pictures read them: its parents link, then the
// husband and wife of that marriage. No parents link, no parents.
Parents parentsOf(const Database& db, Rin rin);

// Whether a parent recorded for the individual of `number` is left out for a number above 2^52.
bool leavesOutAParent(uint64_t number, const Parents& parents);

struct WalkOutcome {
  uint64_t entries = 0;
  // True when the walk stopped at the bound with further entries to come.
  bool limited = false;
  // The paths cut at 2^52: the entries whose individual has a father or a mother in the database whose
  // number would pass 2^52, so that the parent is left out with the whole ancestry above. Such an entry
  // counts once, for one parent or both; only entries of the last generations, 2^51 to 2^52, can count.
  uint64_t pathsBeyondLargestNumber = 0;
};

// Walks the ancestors of `baseRin` depth first, an individual before the father's whole ancestry and that
// before the mother's, and hands every ancestor path (the base individual as number 1) to `visit` in that
// order. Numbers above 2^52 are left out together with their ancestry, and the outcome counts the paths
// cut there. After `entryBound` entries the walk stops. The entry of an individual is handed over before the
// individual's record is read.
WalkOutcome walkAncestors(const Database& db, Rin baseRin, uint64_t entryBound,
                          const std::function<void(const IndexEntry&)>& visit);

}  // namespace gorven
