/*
 * Remembers the number at which each RIN was first met, so earlierNumber must see an entry before
 * listsAbove is asked about it.
 */
#include "charts/repeated_ancestors.h"

namespace gorven {

std::optional<double> RepeatedAncestors::earlierNumber(const IndexEntry& entry) {
  // try_emplace leaves a number already held untouched, so ascending calls keep the lowest.
  const auto [lowest, first] = lowestNumbers_.try_emplace(entry.rin.value(), entry.number);
  if (first) return std::nullopt;
  return lowest->second;
}

bool RepeatedAncestors::listsAbove(const IndexEntry& entry) const {
  const auto lowest = lowestNumbers_.find(entry.rin.value());
  return lowest != lowestNumbers_.end() && lowest->second == entry.number;
}

}  // namespace gorven
