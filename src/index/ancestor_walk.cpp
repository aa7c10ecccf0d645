#include "index/ancestor_walk.h"

namespace gorven {

// Asks the store for every entry's parents: the dialogue's build reads the source as it walks.
WalkOutcome walkAncestors(const FamilyStore& store, Rin baseRin, uint64_t entryBound,
                          const std::function<void(const IndexEntry&)>& visit) {
  Parents parents;
  return walkAncestorsWith(
      [&](Rin rin) -> const Parents& {
        parents = store.parents(rin);
        return parents;
      },
      baseRin, entryBound, visit);
}

}  // namespace gorven
