#pragma once

#include <filesystem>
#include <string>

#include "db/database.h"
#include "tests/support/run_fixture.h"
#include "tools/writer/family_builders.h"
#include "tools/writer/family_writer.h"

namespace gorven::test {

// Lukas Brandt's grandparents Friedrich (RIN 4) and Mathilde (RIN 5) are first cousins: Johann (8) and
// Kreszenz (11) are children of Xaver (12) and Barbara (13). So Xaver stands at numbers 16 and 22, Barbara
// at 17 and 23, and Xaver's parents Anton and Maria at 32, 44 and 33, 45. Lukas's mother's mother has the
// surname UNKNOWN; Nobody (RIN 17) has no parents.
inline constexpr const char* kCousinFamily = R"(
person 1 M surname="Brandt" given="Lukas" given2="Emil" born="14 Mar 1962" bplace="Kesselbrück|Amt Lindenhag|Germany" marriage=8
person 2 M surname="Brandt" given="Günther" born="2 Oct 1931" died="Aft 1988" dplace="Grünfelden||Germany"
person 3 F surname="Morávek" given="Hélène" born="Abt 1934" bplace="Saint-Évrault||France"
person 4 M surname="Brandt" given="Friedrich" born="Bef 1899" died="3 Sep 1961"
person 5 F surname="Kessel" given="Mathilde" born="23 Apr 1902"
person 6 M surname="Morávek" given="Jaroslav" born="8 Dec 1905"
person 7 F surname="UNKNOWN" given="Renée" born="Aft 1908"
person 8 M surname="Brandt" given="Johann" given2="Georg" born="19 Feb 1868"
person 9 F surname="Weiß" given="Walburga" born="Abt 1870"
person 10 M surname="Kessel" given="Anselm" born="5 Jun 1871"
person 11 F surname="Brandt" given="Kreszenz" born="Sep 1874"
person 12 M surname="Brandt" given="Xaver" born="1 Dec 1840" died="Aft 1900" dplace="Obermühlau|Amt Lindenhag|Germany"
person 13 F surname="Grimm" given="Barbara" born="Abt 1843" died="2 Feb 1899"
person 14 M surname="Brandt" given="Anton" born="1810"
person 15 F surname="Huber" given="Maria" born="1812"
person 16 F surname="Lenz" given="Clara" born="1963"
person 17 M surname="Lonely" given="Nobody"
couple 1 husband=2 wife=3 date="22 Jun 1957" place="Kesselbrück|Amt Lindenhag|Germany"
couple 2 husband=4 wife=5 date="Abt 1927" place="Weißachtal"
couple 3 husband=6 wife=7
couple 4 husband=8 wife=9 date="3 Nov 1896"
couple 5 husband=10 wife=11
couple 6 husband=12 wife=13 date="9 May 1865" place="Grünfelden"
couple 7 husband=14 wife=15
couple 8 husband=1 wife=16 date="30 Aug 1986"
child 1 of 1
child 2 of 2
child 3 of 3
child 4 of 4
child 5 of 5
child 8 of 6
child 11 of 6
child 12 of 7
)";

// A fixture whose data folder holds the cousin family.
struct CousinFamily : RunFixture {
  CousinFamily() { writeData(kCousinFamily); }
};

// A fixture whose data folder holds the collapsing ancestry of `generations` generations: RIN 1, then in
// each generation g two people, RINs 2g and 2g + 1, the children of the next generation's couple.
struct CollapsingFamily : RunFixture {
  explicit CollapsingFamily(int generations) {
    std::filesystem::create_directories(data.path());
    EXPECT_TRUE(writer::writeDatabase(writer::collapsingAncestry(generations), data.path()).ok());
  }
};

}  // namespace gorven::test
