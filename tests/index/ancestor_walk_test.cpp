#include "index/ancestor_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/index/index_fixture.h"

namespace gorven::test {
namespace {

// The walk of fathersLine(60): the fathers up to number 2^52, then, coming back, the mothers of every
// generation whose number stays within 2^52: 2^51 + 1 first, 3 last.
std::vector<Path> fathersLinePaths() {
  std::vector<Path> paths;
  for (int k = 0; k <= 52; ++k) paths.push_back({uint64_t{1} << k, static_cast<float>(2 * k + 1)});
  for (int k = 50; k >= 0; --k) paths.push_back({(uint64_t{2} << k) + 1, static_cast<float>(2 * k + 2)});
  return paths;
}

// `count` numbers of the line of fathers, 1, 2, 4, ..., all of the individual `rin`.
std::vector<Path> ownFathers(int count, float rin) {
  std::vector<Path> paths;
  for (int k = 0; k < count; ++k) paths.push_back({uint64_t{1} << k, rin});
  return paths;
}

struct WalkCase {
  std::string name;
  std::string family;
  float baseRin;
  std::vector<Path> paths;
  bool limited = false;
  uint64_t bound = kIndexEntryBound;
  // Stored in the header record of indiv2.dat where an individual keeps its parents link.
  int16_t headerParentsLink = 0;
};

std::vector<WalkCase> walkCases() {
  return {
      {"base without parents", familyOf({}, 3), 2, {{1, 2}}},
      {"father's ancestry before the mother's",
       familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}}),
       1,
       {{1, 1}, {2, 2}, {4, 4}, {5, 5}, {3, 3}, {6, 6}, {7, 7}}},
      {"father missing", familyOf({{1, 0, 2}, {2, 3, 4}}), 1, {{1, 1}, {3, 2}, {6, 3}, {7, 4}}},
      {"mother missing", familyOf({{1, 2, 0}, {2, 3, 4}}), 1, {{1, 1}, {2, 2}, {4, 3}, {5, 4}}},
      {"cousin marriage gives two numbers to one person",
       familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {6, 8, 9}}),
       1,
       {{1, 1}, {2, 2}, {4, 4}, {8, 8}, {9, 9}, {5, 5}, {3, 3}, {6, 6}, {12, 8}, {13, 9}, {7, 7}}},
      {"a negative parents link, as a damaged file may hold, names no parents",
       familyOf({{1, 2, 3}}) + "damage indiv 2 parents=-1\n",
       1,
       {{1, 1}, {2, 2}, {3, 3}}},
      {"base RIN beyond the file", familyOf({{1, 2, 3}}), 50, {{1, 50}}},
      {"base RIN far beyond any file", familyOf({{1, 2, 3}}), 1e30f, {{1, 1e30f}}},
      {"base RIN 0 reads the header",
       familyOf({{1, 2, 3}}),
       0,
       {{1, 0}, {2, 2}, {3, 3}},
       false,
       kIndexEntryBound,
       1},
      {"a line of fathers stops at 2^52", familyOf(fathersLine(60)), 1, fathersLinePaths()},
      {"an individual who is his own father climbs to 2^52", familyOf({{1, 1, 0}}), 1, ownFathers(53, 1)},
      {"a loop through both parents stops at the bound", familyOf({{1, 1, 1}}), 1, ownFathers(10, 1), true,
       10},
      {"the bound reached by the last entry is no limit",
       familyOf({{1, 2, 3}}),
       1,
       {{1, 1}, {2, 2}, {3, 3}},
       false,
       3},
  };
}

TEST(AncestorWalkTest, VisitsEveryAncestorPathInPreOrder) {
  for (const WalkCase& c : walkCases()) {
    SCOPED_TRACE(c.name);
    IndexFixture fixture;
    fixture.writeData(c.family);
    if (c.headerParentsLink != 0) storeParentsLink(fixture.work, 1, c.headerParentsLink);
    const PafStore store = fixture.openStore();

    std::vector<Path> paths;
    const WalkOutcome outcome = walkAncestors(
        store, Rin(c.baseRin), c.bound, [&](const IndexEntry& entry) { paths.push_back(pathOf(entry)); });

    EXPECT_EQ(paths, c.paths);
    EXPECT_EQ(outcome.entries, c.paths.size());
    EXPECT_EQ(outcome.limited, c.limited);
  }
}

// A line of mothers `generations` deep above the base (RIN 1): the mother of RIN r is r + 1.
std::vector<Child> mothersLine(int generations) {
  std::vector<Child> line;
  for (int rin = 1; rin <= generations; ++rin) line.push_back({rin, 0, rin + 1});
  return line;
}

TEST(AncestorWalkTest, CountsTheEntriesWhoseRecordedParentsWouldPassTwoToThe52) {
  static const struct {
    const char* name;
    std::vector<Child> family;
    uint64_t paths;
  } cases[] = {
      // 2^50 has both parents within 2^52, and they have none.
      {"51 generations of fathers", fathersLine(51), 0},
      // The mother of 2^51 would be 2^52 + 1; her husband, 2^52, has no parents.
      {"52 generations of fathers", fathersLine(52), 1},
      // Also both parents of 2^52.
      {"60 generations of fathers", fathersLine(60), 2},
      // The mothers' numbers are 2^g - 1: 2^52 - 1 is the last recorded, and her mother would be 2^53 - 1.
      {"51 generations of mothers", mothersLine(51), 0},
      {"52 generations of mothers", mothersLine(52), 1},
      {"an individual who is his own father", {{1, 1, 0}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IndexFixture fixture;
    fixture.writeData(familyOf(c.family));
    const PafStore store = fixture.openStore();
    const WalkOutcome outcome = walkAncestors(store, Rin(1), kIndexEntryBound, [](const IndexEntry&) {});
    EXPECT_EQ(outcome.pathsBeyondLargestNumber, c.paths);
  }
}

}  // namespace
}  // namespace gorven::test
