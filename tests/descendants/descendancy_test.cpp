/*
 * Writes small families as records, gathers the descendants of one person from them and compares
 * the list with tables written by hand. A descendant's place is its index in that list, and
 * parents and children refer to each other by place, so a change of order changes most expected
 * values. The numbering tests read the same kind of list, one number for each place.
 */
#include "descendants/descendancy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "descendants/descendant_numbers.h"
#include "tests/descendants/descendant_families.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {
namespace {

struct DescendancyFixture : RunFixture {
  explicit DescendancyFixture(const char* family) { writeData(family); }

  // The store is gone when this returns, and the tests drop the fixture in the same statement, so
  // a Descendancy must own whatever is read from it later. With `generations` 0 no generation is
  // cut off.
  Descendancy gather(int base, int generations = 0) {
    const PafStore store = openStore();
    return gatherDescendancy(store, rinOfNumber(base), generations);
  }
};

// A descendant as the tables give it: RIN, generation, the places of the parent it is given under and
// of every parent who descends too, and the places of the children of each marriage.
struct ExpectedDescendant {
  int rin;
  int generation;
  size_t parent;
  std::vector<size_t> parents;
  std::vector<std::vector<size_t>> children;
};

void expectDescendants(const Descendancy& found, const std::vector<ExpectedDescendant>& expected) {
  // Ends the helper on a wrong size, because the loop indexes the found list by the table's
  // places.
  ASSERT_EQ(found.descendants.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("place " + std::to_string(i));
    const Descendant& descendant = found.descendants[i];
    EXPECT_EQ(descendant.rin, rinOfNumber(expected[i].rin));
    EXPECT_EQ(descendant.generation, expected[i].generation);
    EXPECT_EQ(descendant.parent, expected[i].parent);
    EXPECT_EQ(descendant.parents, expected[i].parents);
    // A marriage without children still adds an empty list, so the number of marriages is compared
    // too.
    std::vector<std::vector<size_t>> children;
    for (const DescendantMarriage& marriage : descendant.marriages) children.push_back(marriage.children);
    EXPECT_EQ(children, expected[i].children);
  }
}

constexpr size_t kBase = kNoDescendant;

TEST(DescendancyTest, DescendantsComeGenerationByGenerationInBirthOrderAndEachOnce) {
  const Descendancy found = DescendancyFixture(kHollisFamily).gather(1);
  // Each generation follows the order of the parents before it: Karl (place 5) comes from Edith at
  // 1, Ida (6) from Daniel at 2. Lena is a child in both their marriages yet has the single place
  // 7; her `parent` is 5, the first to reach her.
  expectDescendants(found,
                    {
                        {1, 1, kBase, {}, {{1, 2, 3}, {4}}},  // Edith before Daniel, Frank undated last
                        {5, 2, 0, {0}, {{5}}},
                        {4, 2, 0, {0}, {{6}}},
                        {6, 2, 0, {0}, {}},
                        {7, 2, 0, {0}, {}},
                        {11, 3, 1, {1}, {{7}}},
                        {10, 3, 2, {2}, {{7}}},
                        {12, 4, 5, {5, 6}, {}},  // given under Karl, named under Ida
                    });
  EXPECT_TRUE(isGivenUnder(found, 5, 0, 7));
  EXPECT_FALSE(isGivenUnder(found, 6, 0, 7));
  EXPECT_TRUE(found.loops.empty());
}

TEST(DescendancyTest, ChildrenBeyondTheLastGenerationAreCountedNotGiven) {
  const Descendancy found = DescendancyFixture(kHollisFamily).gather(1, 2);
  ASSERT_EQ(found.descendants.size(), 5U);
  // Edith's son Karl would be generation 3, so he is counted in her marriage but has no place;
  // hasChildren() still sees him.
  EXPECT_EQ(found.descendants[1].marriages.at(0).childrenBeyond, 1);
  EXPECT_TRUE(found.descendants[1].marriages.at(0).children.empty());
  EXPECT_TRUE(found.descendants[1].hasChildren());
  EXPECT_FALSE(found.descendants[3].hasChildren());
}

TEST(DescendancyTest, APersonWithoutDescendantsIsADescendancyOfOne) {
  const Descendancy found = DescendancyFixture(kHollisFamily).gather(6);
  expectDescendants(found, {{6, 1, kBase, {}, {}}});
}

TEST(DescendancyTest, ALoopInTheRecordsIsNamedAndEveryoneGivenOnce) {
  const Descendancy found = DescendancyFixture(kLoopFamily).gather(1);
  // Otto stays the base with no `parent`, though Paul at place 1 is listed among his `parents`,
  // and Paul's marriage points back to place 0. The loop is given in RINs, not places, and ends on
  // the RIN it began with.
  expectDescendants(found, {{1, 1, kBase, {1}, {{1}}}, {2, 2, 0, {0}, {{0}}}});
  EXPECT_EQ(found.loops, (std::vector<std::vector<int>>{{1, 2, 1}}));
}

TEST(DescendantNumbersTest, EachSchemeNumbersTheDescendantsInTheirOrder) {
  // Children are counted on across marriages: Gustav, of the second, is 1.4 and not 2.1 or 1.1
  // again. Lena's number extends Karl's, 1.1.1, because she is given under him.
  const struct {
    Numbering numbering;
    std::vector<std::string> numbers;
  } cases[] = {
      {Numbering::kRegister, {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {Numbering::kDaboville, {"1", "1.1", "1.2", "1.3", "1.4", "1.1.1", "1.2.1", "1.1.1.1"}},
      {Numbering::kHenry, {"1", "11", "12", "13", "14", "111", "121", "1111"}},
  };
  const Descendancy found = DescendancyFixture(kHollisFamily).gather(1);
  for (const auto& c : cases) {
    EXPECT_EQ(descendantNumbers(found, c.numbering), c.numbers) << static_cast<int>(c.numbering);
  }
}

TEST(DescendantNumbersTest, NamesPlacesAndNumeralsAreWrittenAsGenealogistsWriteThem) {
  EXPECT_EQ(numberingNamed("register"), Numbering::kRegister);
  EXPECT_EQ(numberingNamed("daboville"), Numbering::kDaboville);
  EXPECT_EQ(numberingNamed("henry"), Numbering::kHenry);
  EXPECT_EQ(numberingNamed("Henry"), std::nullopt);
  // A Henry place is one character up to 35: digits to 9, then A for 10 to Z for 35. From 36 on it
  // needs brackets, or 36 would read as a 3 followed by a 6.
  const struct {
    int place;
    const char* henry;
    const char* roman;
  } cases[] = {{1, "1", "i"},         {4, "4", "iv"},
               {9, "9", "ix"},        {10, "A", "x"},
               {11, "B", "xi"},       {35, "Z", "xxxv"},
               {36, "(36)", "xxxvi"}, {49, "(49)", "xlix"},
               {90, "(90)", "xc"},    {1994, "(1994)", "mcmxciv"}};
  for (const auto& c : cases) {
    EXPECT_EQ(henryPlace(c.place), c.henry) << c.place;
    EXPECT_EQ(romanNumeral(c.place), c.roman) << c.place;
  }
}

}  // namespace
}  // namespace gorven::test
