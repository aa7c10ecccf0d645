#include "index/ancestor_walk.h"

#include <array>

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

bool leavesOutAParent(uint64_t number, const Parents& parents) {
  return (parents.father.isSomeone() && 2 * number > kLargestAhnentafelNumber) ||
         (parents.mother.isSomeone() && 2 * number + 1 > kLargestAhnentafelNumber);
}

namespace {

// A mother whose ancestry is still to be walked once her child's father's line is finished.
struct WaitingMother {
  uint64_t childNumber;
  Rin rin;
};

// The individuals of the path whose mothers are still to be visited, nearest the base first. Each
// belongs to another recorded generation of the path, so there are never more than kRecordedGenerations.
class WaitingMothers {
 public:
  void push(const WaitingMother& mother) { mothers_[count_++] = mother; }
  bool empty() const { return count_ == 0; }
  WaitingMother pop() { return mothers_[--count_]; }

 private:
  std::array<WaitingMother, kRecordedGenerations> mothers_{};
  size_t count_ = 0;
};

}  // namespace

WalkOutcome walkAncestors(const Database& db, Rin baseRin, uint64_t entryBound,
                          const std::function<void(const IndexEntry&)>& visit) {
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
      const Parents parents = parentsOf(db, rin);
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
    const WaitingMother mother = waiting.pop();
    number = 2 * mother.childNumber + 1;
    rin = mother.rin;
  }
}

}  // namespace gorven
