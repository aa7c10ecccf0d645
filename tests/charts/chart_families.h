#pragma once

#include <array>
#include <string>
#include <vector>

#include "index/index_entry.h"
#include "tools/writer/family_writer.h"

namespace gorven::testing {

// A complete pedigree of `generations` generations in which the individual with RIN n has Ahnentafel
// number n: the parents of n are 2n and 2n + 1, couple n. The base individual, a woman, is married to the
// RIN after the pedigree. Names, dates and places vary with n so that the charts show every text rule: an
// empty surname, "UNKNOWN", "Unknown", a letter beyond ASCII, missing given names, places with missing
// pieces, qualified and dual dates, deaths with a place only, and no death at all.
inline writer::Family pedigreeFamily(int generations) {
  static const std::array<const char*, 11> kSurnames = {"Ashdown", "Brant",   "Corrie",  "Dunmore",
                                                        "Ellery",  "Fairley", "Garrow",  "Hurst",
                                                        "Ingram",  "Jessop",  "Kellaway"};
  static const std::array<const char*, 6> kGiven1 = {"Mara", "Tobias", "Ines", "Hugh", "Alys", "Piers"};
  static const std::array<const char*, 4> kGiven2 = {"Lee", "Ansel", "Rose", "Wren"};
  static const std::array<const char*, 7> kTowns = {"Alnwick", "Bude",  "Crail", "Dunbar",
                                                    "Eyam",    "Frome", "Girvan"};
  static const std::array<const char*, 5> kCounties = {"Northumb", "Cornwall", "Fife", "Derby", "Somerset"};
  static const std::array<const char*, 2> kCountries = {"England", "Scotland"};

  const int people = (1 << generations) - 1;
  writer::Family family;
  for (int n = 1; n <= people; ++n) {
    int generation = 0;
    while ((2 << generation) <= n) ++generation;
    writer::FamilyPerson p;
    p.surname = n == 5 ? "UNKNOWN" : n == 6 ? "" : n == 7 ? "Unknown" : n == 9 ? "Müller" : kSurnames[n % 11];
    p.given1 = n % 5 == 0 ? "" : kGiven1[n % 6];
    p.given2 = n % 3 == 0 ? "" : kGiven2[n % 4];
    p.sex = n % 2 == 0 ? 'M' : 'F';
    const int year = 1960 - 27 * generation - n % 9;
    const int qualifier = n % 6 == 1 ? 1 : n % 10 == 3 ? 0 : n % 10 == 7 ? 3 : 2;
    p.birth = writer::FamilyDate{year, (n * 7) % 13, (n * 5) % 29, qualifier, n % 17 == 0 ? 1 : 0};
    p.birthPlace = {kTowns[n % 7], n % 4 == 0 ? "" : kCounties[n % 5], n % 3 == 0 ? "" : kCountries[n % 2]};
    if (n % 8 != 0) {
      if (n % 11 != 2) p.death = writer::FamilyDate{year + 40 + n % 30, n % 13, (n * 3) % 29};
      p.deathPlace = {n % 5 == 1 ? "" : kTowns[(n + 3) % 7], kCounties[(n + 1) % 5], ""};
    }
    if (2 * n + 1 <= people) p.parents = n;
    family.people.push_back(p);
  }
  for (int n = 1; 2 * n + 1 <= people; ++n) family.couples.push_back({2 * n, 2 * n + 1, {}, {}});

  writer::FamilyPerson spouse;
  spouse.surname = "Kell";
  spouse.given1 = "Tobias";
  spouse.given2 = "Ansel";
  spouse.birth = writer::FamilyDate{1958, 4, 2};
  spouse.birthPlace = {"Bude", "Cornwall", "England"};
  family.people.push_back(spouse);
  family.couples.push_back({people + 1, 1, writer::FamilyDate{1982, 6, 12}, {"Bude", "", ""}});
  family.people[0].marriage = static_cast<int>(family.couples.size());
  return family;
}

// The index of pedigreeFamily: number n for RIN n.
inline std::vector<IndexEntry> pedigreeIndex(int generations) {
  std::vector<IndexEntry> entries;
  for (int n = 1; n < (1 << generations); ++n) entries.push_back(IndexEntry{double(n), float(n)});
  return entries;
}

}  // namespace gorven::testing
