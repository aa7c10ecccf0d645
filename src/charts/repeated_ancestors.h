#pragma once

#include <optional>
#include <unordered_map>

#include "index/ancestor_index.h"

namespace gorven {

// What the Ahnentafel chart that lists each ancestor once makes of the index's entries, taken in
// ascending order of number: an individual stands in full at the lowest number it holds; at each further
// number it is a reference to that one, and its ancestors there are not listed again, since they stand
// above the lower number already. The lowest number always comes first: an entry above a reference is
// never the lowest of its individual, as the same ancestry stands lower above the referred number.
class RepeatedAncestors {
 public:
  // The number at which the entry's individual stands in full; none when the entry is that one.
  std::optional<double> earlierNumber(const IndexEntry& entry);
  // Whether the ancestors above `entry`, which earlierNumber has seen, are listed: only above an entry
  // in full.
  bool listsAbove(const IndexEntry& entry) const;

 private:
  std::unordered_map<float, double> lowestNumbers_;
};

}  // namespace gorven
