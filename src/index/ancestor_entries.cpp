/*
 * Counts the ancestry first, then delivers its entries in one of two ways. Within the bound no
 * entry is stored, and each forEach walks the generations anew. Beyond it the constructor walks
 * once into limited_, which later calls replay; whether limited_ is set decides the way.
 */
#include "index/ancestor_entries.h"

#include <unordered_set>

#include "index/generation_walk.h"

namespace gorven {

AncestorEntries::AncestorEntries(const FamilyStore& store, Rin baseRin, uint64_t entryBound,
                                 const std::function<void(uint64_t paths)>& pathCounted)
    : parents_(store), baseRin_(baseRin), counts_(countAncestry(parents_, baseRin)) {
  if (counts_.entries <= entryBound) return;
  limited_ = std::make_unique<GenerationSort>();
  AncestryTally tally;
  const WalkOutcome outcome = walkAncestors(store, baseRin, entryBound, [&](const IndexEntry& entry) {
    limited_->add(entry);
    if (pathCounted) pathCounted(limited_->size());
  });
  // The first counts covered the whole ancestry; they are made again from the kept entries, or
  // entryCount would exceed what forEach delivers.
  limited_->forEach([&](const IndexEntry& entry) { tally.add(entry); });
  counts_ = tally.finish(outcome.pathsBeyondLargestNumber);
}

void AncestorEntries::forEach(const std::function<void(const IndexEntry&)>& visit) {
  forEach(visit, nullptr);
}

void AncestorEntries::forEach(const std::function<void(const IndexEntry&)>& visit,
                              const std::function<bool(const IndexEntry&)>& climbsAbove) {
  if (limited_ != nullptr) {
    forEachLimited(visit, climbsAbove);
  } else {
    walkGenerations(parents_, baseRin_, counts_, visit, climbsAbove);
  }
}

// An entry is handed over when its child (half its number) was and was climbed above; the numbers climbed
// above are kept for that.
void AncestorEntries::forEachLimited(const std::function<void(const IndexEntry&)>& visit,
                                     const std::function<bool(const IndexEntry&)>& climbsAbove) const {
  if (!climbsAbove) {
    limited_->forEach(visit);
    return;
  }
  std::unordered_set<uint64_t> climbed;
  limited_->forEach([&](const IndexEntry& entry) {
    const auto number = static_cast<uint64_t>(entry.number);
    // Ascending order means number / 2 was decided before number. A no to 3 drops 6 and 7, and
    // then 12 to 15 as well, since 6 and 7 never enter climbed.
    if (number > 1 && climbed.count(number / 2) == 0) return;
    visit(entry);
    if (climbsAbove(entry)) climbed.insert(number);
  });
}

}  // namespace gorven
