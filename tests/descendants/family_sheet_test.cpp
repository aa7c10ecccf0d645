/*
 * Reads family group sheets from one store and compares their text line by line, then looks at a
 * second marriage through the fields of the sheet itself. readFamilySheet gathers the people of
 * one marriage and familySheetLines lays them out, so a failure in the first part points to the
 * layout or the reading, and one in the second part to the reading alone.
 */
#include "descendants/family_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/descendants/descendant_families.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {
namespace {

// `marriage` counts from 1. Someone with no marriage is asked for with 1 as well and still gets a
// sheet.
struct SheetCase {
  int rin;
  int marriage;
  std::vector<std::string> lines;
};

TEST(FamilySheetTest, TheSheetGivesTheCoupleTheirParentsAndEveryChildInBirthOrder) {
  // The husband comes first whichever partner is asked for: RIN 5 is Edith, yet her sheet opens
  // with Jakob. "Marriage 1 of 2" and "Also married" appear for Adam, who married twice, and are
  // left out for a couple with one marriage. Edith leads the children although Daniel's child
  // record comes first, since birth order decides, and Frank without a date is last.
  const SheetCase cases[] = {
      {1,
       1,
       {"Family group sheet: Adam HOLLIS (1) and Bertha WREN (2)",
        "Marriage 1 of 2",
        "",
        "Husband       Adam HOLLIS (1)",
        "  Born        1800, Ashford, Kent, England",
        "  Died        12 May 1870",
        "  Father",
        "  Mother",
        "  Also married Clara MARSH (3), b. c.1815",
        "",
        "Wife          Bertha WREN (2)",
        "  Born        1802",
        "  Died        1838",
        "  Father",
        "  Mother",
        "",
        "Married       4 Jun 1825, Ashford, Kent, England",
        "",
        "Children      3",
        "   1  F       Edith HOLLIS (5)",
        "              Born    3 Mar 1826",
        "              Died",
        "              Spouse  Jakob LOWE (9), b. 1820",
        "   2  M       Daniel HOLLIS (4)",
        "              Born    1830",
        "              Died",
        "              Spouse  Hanna PIKE (8)",
        "   3  M       Frank HOLLIS (6)",
        "              Born",
        "              Died"}},
      // The wife's parents, and a child's marriage with its date.
      {5,
       1,
       {"Family group sheet: Jakob LOWE (9) and Edith HOLLIS (5)",
        "",
        "Husband       Jakob LOWE (9)",
        "  Born        1820",
        "  Died",
        "  Father",
        "  Mother",
        "",
        "Wife          Edith HOLLIS (5)",
        "  Born        3 Mar 1826",
        "  Died",
        "  Father      Adam HOLLIS (1), 1800-1870",
        "  Mother      Bertha WREN (2), 1802-1838",
        "",
        "Married",
        "",
        "Children      1",
        "   1  M       Karl LOWE (11)",
        "              Born    1850",
        "              Died",
        "              Spouse  Ida HOLLIS (10), b. 1855; m. 1878"}},
      // Someone who never married has a sheet of their own.
      {6,
       1,
       {"Family group sheet: Frank HOLLIS (6)", "", "Husband       Frank HOLLIS (6)", "  Born", "  Died",
        "  Father      Adam HOLLIS (1), 1800-1870", "  Mother      Bertha WREN (2), 1802-1838", "",
        "Wife          not known", "", "Married       no marriage recorded", "",
        "Children      none recorded"}},
  };
  RunFixture fixture;
  fixture.writeData(kHollisFamily);
  const PafStore store = fixture.openStore();
  for (const SheetCase& c : cases) {
    EXPECT_EQ(familySheetLines(readFamilySheet(store, rinOfNumber(c.rin), c.marriage)), c.lines) << c.rin;
  }
  // Marriage 2 must bring its own wife and child, Clara and Gustav, and none of the three children
  // of marriage 1.
  const FamilySheet second = readFamilySheet(store, rinOfNumber(1), 2);
  EXPECT_EQ(second.marriageNumber, 2);
  // Both ASSERTs guard what follows: reading an empty optional or element 0 of an empty vector
  // would be undefined behaviour.
  ASSERT_TRUE(second.wife.has_value());
  EXPECT_EQ(second.wife->person.rin, rinOfNumber(3));
  ASSERT_EQ(second.children.size(), 1U);
  EXPECT_EQ(second.children[0].person.rin, rinOfNumber(7));
}

}  // namespace
}  // namespace gorven::test
