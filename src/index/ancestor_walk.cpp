#include "index/ancestor_walk.h"

namespace gorven {

namespace {

Rin recordedParent(Rin rin) { return rin.isSomeone() ? rin : Rin(); }

}  // namespace

// Reads only the fields the walk needs: it reads two records for every entry.
Parents parentsOf(const Database& db, Rin rin) {
  const int16_t parentsLink = readParentsLink(db, rin);
  // A link not above 0 names no marriage; a negative one comes only from a damaged file.
  if (parentsLink <= 0) return {};
  const Couple couple = readCouple(db, parentsLink);
  return {recordedParent(couple.husbandRin), recordedParent(couple.wifeRin), parentsLink};
}

WalkOutcome walkAncestors(const Database& db, Rin baseRin, uint64_t entryBound,
                          const std::function<void(const IndexEntry&)>& visit) {
  Parents parents;
  return walkAncestorsWith(
      [&](Rin rin) -> const Parents& {
        parents = parentsOf(db, rin);
        return parents;
      },
      baseRin, entryBound, visit);
}

}  // namespace gorven
