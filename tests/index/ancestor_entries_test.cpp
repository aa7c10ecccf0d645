/*
 * Checks that AncestorEntries yields the same entries, counts and limit as an index built in full.
 * buildIndex is the yardstick: it walks the ancestors, sorts the entries and tallies them, and the
 * tests run both on the same store. Entries are numbered from the base as 1, with 2n for the
 * father of entry n and 2n + 1 for the mother, so one person reached by several lines has several
 * numbers. The last tests cover walks that stop above chosen entries and the comparison with an
 * index file.
 */
#include "index/ancestor_entries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "index/ancestry_counts.h"
#include "index/generation_sort.h"
#include "platform/files/posix_file_system.h"
#include "tests/index/index_fixture.h"
#include "tests/support/fail_the_test.h"

namespace gorven::test {
namespace {

// The index the index build makes: the walk's entries, sorted as the build sorts them, and their counts.
struct BuiltIndex {
  std::vector<Path> paths;
  AncestryCounts counts;
  bool limited = false;
};

BuiltIndex buildIndex(const FamilyStore& store, Rin base, uint64_t bound) {
  GenerationSort sorted;
  // The walk must be over before sorted.forEach runs, as entries arrive in the walk's order and
  // are sorted only once they are all there.
  const WalkOutcome outcome = walkAncestors(store, base, bound, [&](const IndexEntry& e) { sorted.add(e); });
  BuiltIndex built;
  AncestryTally tally;
  sorted.forEach([&](const IndexEntry& entry) {
    built.paths.push_back(pathOf(entry));
    tally.add(entry);
  });
  // The paths with numbers too large to be entries never reach the tally, so their count comes
  // from the walk's outcome.
  built.counts = tally.finish(outcome.pathsBeyondLargestNumber);
  built.limited = outcome.limited;
  return built;
}

// Takes the common base type, so a walk and an index file are read by the same code.
std::vector<Path> pathsOf(EntrySource& entries) {
  std::vector<Path> paths;
  entries.forEach([&](const IndexEntry& entry) { paths.push_back(pathOf(entry)); });
  return paths;
}

// A line of mothers `generations` deep above the base (RIN 1): the mother of RIN r is r + 1.
std::vector<Child> mothersLine(int generations) {
  std::vector<Child> line;
  for (int rin = 1; rin <= generations; ++rin) line.push_back({rin, 0, rin + 1});
  return line;
}

// Families of every shape the walk meets, each tried from every base.
struct FamilyCase {
  const char* name;
  std::string family;
  // A case with a loop through both parents needs a bound of its own: its paths double with each
  // generation. The bound of 5 equals the entries of its family (the base, two parents, two
  // grandparents), to test the edge between a full walk and a limited one.
  uint64_t bound = kIndexEntryBound;
};

std::vector<FamilyCase> familyCases() {
  return {
      {"both parents everywhere", familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}})},
      {"missing fathers and mothers", familyOf({{1, 0, 2}, {2, 3, 0}, {3, 4, 5}, {5, 0, 6}})},
      {"cousin marriage", familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {6, 8, 9}})},
      {"repeated ancestors in many generations",
       familyOf({{1, 2, 3}, {2, 4, 5}, {3, 4, 5}, {4, 6, 7}, {5, 6, 7}, {6, 8, 9}, {7, 8, 9}})},
      {"an individual who is his own father", familyOf({{1, 2, 3}, {2, 2, 0}})},
      {"two fathers of each other", familyOf({{1, 2, 0}, {2, 3, 4}, {3, 2, 0}})},
      {"a loop through a father and a mother", familyOf({{1, 2, 3}, {2, 0, 3}, {3, 2, 0}})},
      {"60 generations of fathers", familyOf(fathersLine(60))},
      {"52 generations of fathers", familyOf(fathersLine(52))},
      {"60 generations of mothers", familyOf(mothersLine(60))},
      {"a loop through both parents, beyond the bound", familyOf({{1, 2, 3}, {2, 2, 2}}), 1000},
      {"cousins beyond a small bound", familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {6, 8, 9}}), 6},
      {"the bound reached by the last entry", familyOf({{1, 2, 3}, {2, 4, 5}}), 5},
  };
}

TEST(AncestorEntriesTest, HoldTheBuiltIndexAndItsCountsFromEveryBase) {
  for (const FamilyCase& c : familyCases()) {
    IndexFixture fixture;
    fixture.writeData(c.family);
    const PafStore store = fixture.openStore();
    // Starting from every RIN also covers bases inside a loop and bases without parents.
    for (int base = 1; base <= static_cast<int>(store.highestRin()); ++base) {
      SCOPED_TRACE(std::string(c.name) + ", base " + std::to_string(base));
      const BuiltIndex built = buildIndex(store, Rin(static_cast<float>(base)), c.bound);
      AncestorEntries entries(store, Rin(static_cast<float>(base)), c.bound);
      EXPECT_EQ(pathsOf(entries), built.paths);
      EXPECT_EQ(entries.counts(), built.counts);
      EXPECT_EQ(entries.limited(), built.limited);
    }
  }
}

TEST(AncestorEntriesTest, HoldTheSampleIndexFromEveryBase) {
  const std::unique_ptr<FileSystem> disk = makePosixFileSystem("");
  CheckedFileSystem files(*disk, failTheTest());
  const PafStore store(openDatabase(files, std::string(GORVEN_SAMPLE_DIR) + "/"));
  for (int base = 1; base <= static_cast<int>(store.highestRin()); ++base) {
    SCOPED_TRACE("base " + std::to_string(base));
    const BuiltIndex built = buildIndex(store, Rin(static_cast<float>(base)), kIndexEntryBound);
    // Leaves the bound out, so this also checks that the default gives the same result as
    // kIndexEntryBound in the build above.
    AncestorEntries entries(store, Rin(static_cast<float>(base)));
    EXPECT_EQ(pathsOf(entries), built.paths);
    EXPECT_EQ(entries.counts(), built.counts);
  }
}

TEST(AncestorEntriesTest, CountTheGenerationsPathsPeopleAndLowestNumbers) {
  IndexFixture fixture;
  fixture.writeData(familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {6, 8, 9}}));
  const PafStore store = fixture.openStore();
  const AncestorEntries entries(store, Rin(1));
  // No forEach has run on this object, so the counts must be ready once it is constructed.
  const AncestryCounts& counts = entries.counts();
  EXPECT_EQ(counts.entries, 11u);
  // Each pair is paths, then different people. RIN 8 and 9 are the parents of both 4 and 6, so the
  // last generation has 4 paths but 2 people, and 1 + 2 + 4 + 4 gives the 11 entries.
  EXPECT_EQ(counts.generations, (std::vector<AncestryCounts::Generation>{{1, 1}, {2, 2}, {4, 4}, {4, 2}}));
  ASSERT_EQ(counts.ancestors.size(), 8u);
  // The base is not among the ancestors, so index 7 is RIN 9. It is reached as 9 (mother of entry
  // 4) and as 13 (mother of entry 6): two paths, the lowest 9.
  EXPECT_EQ(counts.ancestors[7], (AncestryCounts::Ancestor{Rin(9), 2, 9}));
}

// The entries above an entry the caller does not climb above are left out, in the generation walk and in
// the bounded walk alike: here above every entry of an even RIN and above every second entry of RIN 3.
TEST(AncestorEntriesTest, LeaveOutTheEntriesAboveThoseNotClimbedAbove) {
  static const struct {
    const char* name;
    uint64_t bound;
  } cases[] = {{"generation walk", kIndexEntryBound}, {"bounded walk", 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IndexFixture fixture;
    fixture.writeData(familyOf({{1, 2, 3}, {2, 3, 4}, {3, 5, 3}, {4, 5, 6}, {5, 6, 0}}));
    const PafStore store = fixture.openStore();
    AncestorEntries entries(store, Rin(1), c.bound);
    // RIN 3 is her own mother and comes again as 3, 7, 15 and so on. Only entry 3 is climbed
    // above, which ends the loop at 7.
    auto climbs = [&](const IndexEntry& entry) {
      return static_cast<int>(entry.rin.value()) % 2 == 1 && (entry.rin.value() != 3 || entry.number < 7);
    };
    std::vector<Path> expected;
    std::set<uint64_t> climbed;
    for (const Path& path : buildIndex(store, Rin(1), c.bound).paths) {
      // Half the number is the child's number, and an entry stays only if its child was climbed
      // above; the base has no child. This needs each child to come before its parents in the
      // built paths. Here 1, 2, 3, 6, 7 and 12 remain: 4 and 5 go because RIN 2 is even, 14 and 15
      // because entry 7 is not climbed above.
      if (path.first > 1 && climbed.count(path.first / 2) == 0) continue;
      expected.push_back(path);
      if (climbs(IndexEntry{static_cast<double>(path.first), Rin(path.second)})) climbed.insert(path.first);
    }
    std::vector<Path> paths;
    entries.forEach([&](const IndexEntry& entry) { paths.push_back(pathOf(entry)); }, climbs);
    EXPECT_EQ(paths, expected);
    // Guards against a walk that ignores the condition and runs around the loop until the bound of
    // 40.
    EXPECT_LT(paths.size(), 40u);
  }
}

// As a source of entries, the counted walk hands over what the index file of the same ancestry does.
TEST(AncestorEntriesTest, AsAnEntrySourceAreTheEntriesOfTheIndexFile) {
  IndexFixture fixture;
  fixture.writeData(familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {6, 8, 9}}));
  const PafStore store = fixture.openStore();
  {
    // The inner block ends the writer and its index, after finish(), before the same index is
    // opened for reading.
    const AncestorIndex index = createAncestorIndex(*fixture.files);
    IndexEntryWriter writer(index);
    for (const Path& path : buildIndex(store, Rin(1), kIndexEntryBound).paths) {
      writer.add(IndexEntry{static_cast<double>(path.first), Rin(path.second)});
    }
    writer.finish();
  }
  const AncestorIndex index = openAncestorIndex(*fixture.files);
  IndexFileEntries file(index);
  AncestorEntries walk(store, Rin(1));
  const std::vector<Path> fromFile = pathsOf(file);
  EXPECT_EQ(fromFile.size(), 11u);
  EXPECT_EQ(pathsOf(walk), fromFile);
  EXPECT_EQ(walk.entryCount(), file.entryCount());
  // The walk can be repeated: a second forEach starts again at the base and gives the same
  // entries.
  EXPECT_EQ(pathsOf(walk), fromFile) << "a second walk";
}

}  // namespace
}  // namespace gorven::test
