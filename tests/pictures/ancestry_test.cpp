/*
 * Checks the lookup of one person's parents and the table of ancestors built from such links, both
 * against the CousinFamily data, where two ancestors are siblings and so the people above them
 * appear twice.
 */
#include "pictures/ancestry.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/pictures/picture_families.h"

namespace gorven::test {
namespace {

TEST(AncestryTest, RecordedParentsAreTheCoupleOfTheParentsLink) {
  test::CousinFamily family;
  const Database db = family.openData();
  const struct {
    int rin;
    int father;
    int mother;
    // RINs 8 and 11 share couple 6. A person without parents, RIN 0 and a negative RIN all give
    // zeros.
    int couple;
  } cases[] = {{1, 2, 3, 1}, {8, 12, 13, 6}, {11, 12, 13, 6}, {13, 0, 0, 0}, {0, 0, 0, 0}, {-3, 0, 0, 0}};
  for (const auto& c : cases) {
    const RecordedParents parents = recordedParents(db, c.rin);
    EXPECT_EQ(parents.father, c.father) << c.rin;
    EXPECT_EQ(parents.mother, c.mother) << c.rin;
    EXPECT_EQ(parents.couple, c.couple) << c.rin;
  }
}

TEST(AncestryTest, AncestorsStandAtTheirAhnentafelNumbers) {
  test::CousinFamily family;
  const Database db = family.openData();
  // Six generations need 2^6 entries; entry 0 stays unused.
  std::vector<int> expected(64, 0);
  for (int number = 1; number <= 11; ++number) expected[static_cast<size_t>(number)] = number;
  // A father stands at twice his child's number and a mother one above, so the parents of 8 and 11
  // fill 16, 17, 22 and 23.
  expected[16] = expected[22] = 12;
  expected[17] = expected[23] = 13;
  expected[32] = expected[44] = 14;
  expected[33] = expected[45] = 15;
  EXPECT_EQ(ancestorsByNumber(db, 1, 6), expected);
  EXPECT_EQ(ancestorsByNumber(db, 17, 3), (std::vector<int>{0, 17, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace gorven::test
