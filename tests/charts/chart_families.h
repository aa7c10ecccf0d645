#pragma once

#include <array>
#include <string>
#include <vector>

#include "index/ancestor_index.h"
#include "tests/support/index_entries.h"

namespace gorven::test {

// A date as the writer's text form writes it: [Bef|Abt|Aft] [day] [month] year[/second year].
inline std::string dateText(int year, int month, int day, int qualifier = 2, int dualOffset = 0) {
  static const std::array<const char*, 4> kQualifiers = {"Bef ", "Abt ", "", "Aft "};
  static const std::array<const char*, 13> kMonths = {"",     "Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                                      "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};
  std::string text = kQualifiers[static_cast<size_t>(qualifier)];
  if (day != 0) text += std::to_string(day) + " ";
  text += kMonths[static_cast<size_t>(month)] + std::to_string(year);
  if (dualOffset != 0) text += "/" + std::to_string(year + dualOffset);
  return text;
}

// A complete pedigree of `generations` generations in which the individual with RIN n has Ahnentafel
// number n: the parents of n are 2n and 2n + 1, couple n. The base individual, a woman, is married to the
// RIN after the pedigree. Names, dates and places vary with n so that the charts show every text rule: an
// empty surname, "UNKNOWN", "Unknown", a letter beyond ASCII, missing given names, places with missing
// pieces, qualified and dual dates, deaths with a place only, and no death at all.
inline std::string pedigreeFamily(int generations) {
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
  std::string text;
  auto setting = [&](const char* name, const std::string& value) {
    if (!value.empty()) text += std::string(" ") + name + "=\"" + value + "\"";
  };
  for (int n = 1; n <= people; ++n) {
    int generation = 0;
    while ((2 << generation) <= n) ++generation;
    text += "person " + std::to_string(n) + (n % 2 == 0 ? " M" : " F");
    setting("surname", n == 5   ? "UNKNOWN"
                       : n == 6 ? ""
                       : n == 7 ? "Unknown"
                       : n == 9 ? "Müller"
                                : kSurnames[n % 11]);
    setting("given", n % 5 == 0 ? "" : kGiven1[n % 6]);
    setting("given2", n % 3 == 0 ? "" : kGiven2[n % 4]);
    const int year = 1960 - 27 * generation - n % 9;
    const int qualifier = n % 6 == 1 ? 1 : n % 10 == 3 ? 0 : n % 10 == 7 ? 3 : 2;
    setting("born", dateText(year, (n * 7) % 13, (n * 5) % 29, qualifier, n % 17 == 0 ? 1 : 0));
    setting("bplace", std::string(kTowns[n % 7]) + "|" + (n % 4 == 0 ? "" : kCounties[n % 5]) + "|" +
                          (n % 3 == 0 ? "" : kCountries[n % 2]));
    if (n % 8 != 0) {
      if (n % 11 != 2) setting("died", dateText(year + 40 + n % 30, n % 13, (n * 3) % 29));
      setting("dplace", std::string(n % 5 == 1 ? "" : kTowns[(n + 3) % 7]) + "|" + kCounties[(n + 1) % 5]);
    }
    if (n == 1) text += " marriage=" + std::to_string((people - 1) / 2 + 1);
    text += "\n";
  }
  text += "person " + std::to_string(people + 1) +
          " M surname=\"Kell\" given=\"Tobias\" given2=\"Ansel\" born=\"2 Apr 1958\" "
          "bplace=\"Bude|Cornwall|England\"\n";
  for (int n = 1; 2 * n + 1 <= people; ++n) {
    text += "couple " + std::to_string(n) + " husband=" + std::to_string(2 * n) +
            " wife=" + std::to_string(2 * n + 1) + "\n";
    text += "child " + std::to_string(n) + " of " + std::to_string(n) + "\n";
  }
  text += "couple " + std::to_string((people - 1) / 2 + 1) + " husband=" + std::to_string(people + 1) +
          " wife=1 date=\"12 Jun 1982\" place=\"Bude\"\n";
  return text;
}

// The index of pedigreeFamily: number n for RIN n.
inline std::vector<IndexEntry> pedigreeIndex(int generations) {
  std::vector<IndexEntry> entries;
  for (int n = 1; n < (1 << generations); ++n) entries.push_back(entryOf(double(n), float(n)));
  return entries;
}

}  // namespace gorven::test
