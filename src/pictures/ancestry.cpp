#include "pictures/ancestry.h"

#include <cstddef>

namespace gorven {
namespace {

int recorded(int16_t rin) { return rin > 0 ? rin : 0; }

}  // namespace

RecordedParents recordedParents(const Database& db, int rin) {
  if (rin <= 0) return {};
  const int16_t link = readParentsLink(db, rinOfNumber(rin));
  if (link <= 0) return {};
  const Couple couple = readCouple(db, link);
  return RecordedParents{recorded(couple.husbandRin.field()), recorded(couple.wifeRin.field()), link};
}

std::vector<int> ancestorsByNumber(const Database& db, int baseRin, int generations) {
  const size_t end = size_t{1} << generations;
  std::vector<int> rins(end, 0);
  rins[1] = baseRin;
  for (size_t number = 1; 2 * number < end; ++number) {
    if (rins[number] == 0) continue;
    const RecordedParents parents = recordedParents(db, rins[number]);
    rins[2 * number] = parents.father;
    rins[2 * number + 1] = parents.mother;
  }
  return rins;
}

}  // namespace gorven
