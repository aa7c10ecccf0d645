#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/descendant_chart.h"
#include "dialogue/descendant_dialogue.h"
#include "tests/charts/chart_fixture.h"
#include "tests/support/families.h"
#include "tests/support/index_entries.h"

namespace gorven::test {

// Thirteen generations: the base individual Bram Ashdown (RIN 1, married to RIN 2), his father Tobias
// (RIN 3), his grandmother Mara (RIN 5), and so on up to Olga Tarn (RIN 25), each with a spouse (the next
// RIN). Men and women take turns on the line: Ahnentafel numbers 1, 2, 5, 10, 21, ..., 5461.
inline constexpr std::string_view kThirteenGenerations = R"(
person 1 M surname=Ashdown given=Bram given2=Oskar born="12 Mar 1950" bplace="Marlow|Kent|England"
person 2 F surname=Kell given=Ines born="Abt 1952" bplace=Dunmore
person 3 M surname=Ashdown given=Tobias born="5 Jan 1921" bplace="Marlow|Kent" died="3 Mar 1990" dplace=Marlow
person 4 F surname=Vey given=Hanna given2=Ruth born=1923 bplace="|Sussex"
person 5 F surname=Orrin given=Mara given2=Lise born="Bef 1895" died="Aft 1960" dplace="Müllheim|Baden"
person 6 M surname=Ashdown given=Emil born="2 Feb 1890"
person 7 M surname=Orrin given=Jakob born="12 Feb 1864/1865"
person 8 F surname=UNKNOWN given=Agnes
person 9 F surname=Pell given=Dora born="5 1840" bplace="Ulm|Württemberg|Germany"
person 10 M surname=Orrin given=Karl
person 11 M surname=Pell given=Anton born="Abt 1815"
person 12 F surname=Sard given=Berta
person 13 F surname=Quist given=Clara born=1790
person 14 M surname=Pell given=Dirk
person 15 M surname=Quist given=Eber born=1765
person 16 F surname=Tamm given=Frida
person 17 F surname=Rask given=Gesa born=1740
person 18 M surname=Quist given=Hugo
person 19 M surname=Rask given=Ivo born=1715
person 20 F surname=Ulm given=Jana
person 21 F surname=Sorn given=Kaja born=1690
person 22 M surname=Rask given=Lutz
person 23 M surname=Sorn given=Mads born=1665
person 24 F surname=Voss given=Nele
person 25 F surname=Tarn given=Olga born="Abt 1640" died=1701
person 26 M surname=Sorn given=Per
couple 1 husband=3 wife=4 date="Jun 1948" place="Lewes||England"
couple 2 husband=6 wife=5 date="Abt 1919" place="||Kent"
couple 3 husband=7 wife=8 date=1890
couple 4 husband=10 wife=9
couple 5 husband=11 wife=12 date="Aft 1838" place=Ulm
couple 6 husband=14 wife=13
couple 7 husband=15 wife=16
couple 8 husband=18 wife=17
couple 9 husband=19 wife=20
couple 10 husband=22 wife=21
couple 11 husband=23 wife=24
couple 12 husband=26 wife=25 date=1662 place=Hollin
couple 13 husband=1 wife=2 date="4 Jun 1975" place="Marlow|Kent"
child 1 of 1
child 3 of 2
child 5 of 3
child 7 of 4
child 9 of 5
child 11 of 6
child 13 of 7
child 15 of 8
child 17 of 9
child 19 of 10
child 21 of 11
child 23 of 12
)";

// Arno Quill (RIN 1), unmarried, whose grandmothers Edda (RIN 5) and Gerd (RIN 7) are sisters: their
// father Hal Stenn (RIN 8) has the numbers 10 and 14, their mother Ilse (RIN 9) 11 and 15.
inline constexpr std::string_view kCousinMarriage = R"(
person 1 M surname=Quill given=Arno born=1980
person 2 M surname=Quill given=Bert
person 3 F surname=Roe given=Cara
person 4 M surname=Quill given=Dag
person 5 F surname=Stenn given=Edda
person 6 M surname=Roe given=Finn
person 7 F surname=Stenn given=Gerd
person 8 M surname=Stenn given=Hal born=1890
person 9 F surname=Lund given=Ilse
couple 1 husband=2 wife=3
couple 2 husband=4 wife=5
couple 3 husband=6 wife=7
couple 4 husband=8 wife=9
child 1 of 1
child 2 of 2
child 3 of 3
child 5 of 4
child 7 of 4
)";

// The ancestor index of `baseRin` in number order: the father of number n is 2n, the mother 2n + 1.
inline std::vector<IndexEntry> ancestorEntries(std::string_view description, int baseRin) {
  std::vector<IndexEntry> entries;
  for (const AncestorPath& path : ancestorPaths(description, baseRin)) {
    entries.push_back(entryOf(path.number, static_cast<float>(path.rin)));
  }
  std::sort(entries.begin(), entries.end(),
            [](const IndexEntry& a, const IndexEntry& b) { return a.number < b.number; });
  return entries;
}

// A chart fixture whose data folder holds the family `description` and whose working folder holds
// `entries` as the ancestor index, by default the index of RIN 1.
struct DescendantFixture : ChartFixture {
  explicit DescendantFixture(std::string_view description,
                             std::optional<std::vector<IndexEntry>> entries = {}) {
    writeData(description);
    writeIndex(entries ? *entries : ancestorEntries(description, 1));
  }

  // Chooses the two individuals by RIN and answers the output question with `outputKeys`.
  void choose(int ancestorRin, int descendantRin, const std::string& outputKeys) {
    console.type(std::to_string(ancestorRin));
    console.press("Y");
    console.type(std::to_string(descendantRin));
    console.press("Y");
    console.press(outputKeys);
  }

  // As choose(); then, when a title is asked for, types `title` and makes the printer ready, and runs the
  // chart.
  AfterChart runChart(int ancestorRin, int descendantRin, const std::string& outputKeys,
                      const std::string& title = "") {
    choose(ancestorRin, descendantRin, outputKeys);
    const int output = std::toupper(static_cast<unsigned char>(outputKeys.back()));
    if (output != 'N') console.type(title);
    if (output == 'P' || output == 'B') console.press(" ");
    return run();
  }

  // Runs the chart with what the keyboard holds.
  AfterChart run() { return ChartFixture::runChart(runDescendantChart); }

  bool descendantFileExists() const { return chartFileExists("descdat.txt"); }
  std::string descendantFile() const { return chartFile("descdat.txt"); }
};

}  // namespace gorven::test
