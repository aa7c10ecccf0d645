/*
 * Turns the parents read from the database into plain RINs, and lays out an ancestry as an array
 * in which the parents of number n stand at 2n and 2n + 1.
 */
#include "pictures/ancestry.h"

#include <cstddef>

namespace gorven {

RecordedParents recordedParents(const Parents& parents) {
  return RecordedParents{parents.father.field(), parents.mother.field(), parents.couple};
}

RecordedParents recordedParents(const Database& db, int rin) {
  if (rin <= 0) return {};
  return recordedParents(parentsOf(db, rinOfNumber(rin)));
}

std::vector<int> ancestorsByNumber(const Database& db, int baseRin, int generations) {
  // With 3 generations the end is 8: the loop looks up numbers 1 to 3 and fills 2 to 7. At least 1
  // generation is needed for element 1 to exist.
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
