/*
 * Walks the numbers upwards, so a child's slot is filled before its parents' are.
 */
#include "pictures/ancestry.h"

#include <cstddef>

namespace gorven {

std::vector<Rin> ancestorsByNumber(const FamilyStore& store, Rin baseRin, int generations) {
  const size_t end = size_t{1} << generations;
  std::vector<Rin> rins(end);
  rins[1] = baseRin;
  // With 3 generations `end` is 8, so numbers 1 to 3 fill 2 to 7.
  for (size_t number = 1; 2 * number < end; ++number) {
    if (!rins[number].isSomeone()) continue;
    const Parents parents = store.parents(rins[number]);
    rins[2 * number] = parents.father;
    rins[2 * number + 1] = parents.mother;
  }
  return rins;
}

}  // namespace gorven
