#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "family/family_store.h"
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

// Whether a parent recorded for the individual of `number` is left out for a number above 2^52.
inline bool leavesOutAParent(uint64_t number, const Parents& parents) {
  return (parents.father.isSomeone() && 2 * number > kLargestAhnentafelNumber) ||
         (parents.mother.isSomeone() && 2 * number + 1 > kLargestAhnentafelNumber);
}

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
WalkOutcome walkAncestors(const FamilyStore& store, Rin baseRin, uint64_t entryBound,
                          const std::function<void(const IndexEntry&)>& visit);

// The same walk with the parents of each individual from `parentsOf(rin)` (a Parents), such as a table
// that has read them once: a walk of millions of paths through a few thousand people then costs little
// more than its steps.
template <typename ParentsOf, typename Visit>
WalkOutcome walkAncestorsWith(ParentsOf&& parentsOf, Rin baseRin, uint64_t entryBound, Visit&& visit);

// The individuals of the path whose mothers are still to be visited, nearest the base first. Each belongs
// to another recorded generation of the path, so there are never more than kRecordedGenerations.
class WaitingMothers {
 public:
  struct Mother {
    uint64_t childNumber;
    Rin rin;
  };
  void push(const Mother& mother) { mothers_[count_++] = mother; }
  bool empty() const { return count_ == 0; }
  Mother pop() { return mothers_[--count_]; }

 private:
  std::array<Mother, kRecordedGenerations> mothers_{};
  size_t count_ = 0;
};

template <typename ParentsOf, typename Visit>
WalkOutcome walkAncestorsWith(ParentsOf&& parentsOf, Rin baseRin, uint64_t entryBound, Visit&& visit) {
  WalkOutcome outcome;
  WaitingMothers waiting;
  uint64_t number = 1;
  Rin rin = baseRin;
  for (;;) {
    if (number <= kLargestAhnentafelNumber) {
      if (outcome.entries == entryBound) {
        outcome.limited = true;
        return outcome;
      }
      ++outcome.entries;
      visit(IndexEntry{static_cast<double>(number), rin});
      const Parents& parents = parentsOf(rin);
      if (leavesOutAParent(number, parents)) ++outcome.pathsBeyondLargestNumber;
      if (parents.father.isSomeone()) {
        if (parents.mother.isSomeone()) waiting.push({number, parents.mother});
        number *= 2;
        rin = parents.father;
        continue;
      }
      if (parents.mother.isSomeone()) {
        number = 2 * number + 1;
        rin = parents.mother;
        continue;
      }
    }
    if (waiting.empty()) return outcome;
    const WaitingMothers::Mother mother = waiting.pop();
    number = 2 * mother.childNumber + 1;
    rin = mother.rin;
  }
}

}  // namespace gorven
