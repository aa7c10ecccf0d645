#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "family/family_store.h"
#include "pictures/person_card.h"

namespace gorven {

// An ancestor who stands at more than one Ahnentafel number of a picture, the numbers in ascending order.
struct RepeatedAncestor {
  Rin rin;
  std::vector<uint32_t> numbers;
};

// The people of `rins` (by Ahnentafel number, Rin() for nobody, element 0 unused) who stand at more than
// one number, in the order of their lowest numbers.
std::vector<RepeatedAncestor> repeatedAncestors(const std::vector<Rin>& rins);

// What a fan chart shows: the ancestors of its base over its generations.
struct FanChart {
  int requestedGenerations = 0;
  int generations = 0;    // as requested, or fewer where the generations beyond hold nobody recorded
  std::vector<Rin> rins;  // by Ahnentafel number, as ancestorsByNumber gives them
  std::map<Rin, PersonCard> people;  // everyone in `rins`
  std::vector<RepeatedAncestor> repeated;
};

// The fan chart of `baseRin` (1 or more) over `generations` generations (1 to kMostFanGenerations),
// ending with the last generation that holds a recorded ancestor: a base without ancestors gives a fan
// of one cell.
FanChart readFanChart(const FamilyStore& store, Rin baseRin, int generations);

}  // namespace gorven
