#pragma once

#include <map>
#include <vector>

#include "db/database.h"
#include "pictures/pedigree_layout.h"
#include "pictures/person_card.h"

namespace gorven {

// What a pedigree shows: its charts and the texts of everyone and every marriage on them.
struct Pedigree {
  std::vector<PedigreeChart> charts;
  std::map<int, PersonCard> people;
  std::map<int, MarriageCard> marriages;  // by couple link
};

// The pedigree of `baseRin` (1 or more) over `generations` generations, or all of them for 0. The database is
// read once for each person's parents and texts.
Pedigree readPedigree(const Database& db, int baseRin, int generations);

}  // namespace gorven
