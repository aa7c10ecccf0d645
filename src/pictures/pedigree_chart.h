#pragma once

#include <map>
#include <vector>

#include "family/family_store.h"
#include "pictures/pedigree_layout.h"
#include "pictures/person_card.h"

namespace gorven {

// What a pedigree shows: its charts and the texts of everyone and every marriage on them.
struct Pedigree {
  std::vector<PedigreeChart> charts;
  std::map<Rin, PersonCard> people;
  std::map<MarriageId, MarriageCard> marriages;
};

// The pedigree of `baseRin` (1 or more) over `generations` generations, or all of them for 0. The store is
// read once for each person's parents and texts.
Pedigree readPedigree(const FamilyStore& store, Rin baseRin, int generations);

}  // namespace gorven
