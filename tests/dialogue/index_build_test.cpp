/*
 * Builds the ancestor index from small families and checks the index, its info file, the screens
 * and the files left behind. A build asks for the base RIN, walks from that person through fathers
 * and mothers writing an entry for each path, then sorts the entries by number. The tests
 * therefore queue the answers first, build, and look afterwards. The last cases stop a build at
 * different points and expect the folder to be as it was before.
 */
#include "dialogue/index_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tests/index/index_fixture.h"
#include "ui/program_end.h"

namespace gorven::test {
namespace {

// The base's parents are cousins: 8 and 9 are grandparents of both.
std::string cousinMarriage() { return familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {6, 8, 9}}); }

// Pairs of number and RIN; the father of number n has 2n and the mother 2n + 1. RIN 8 is the
// father of both 4 and 6, so it appears as number 8 and again as 12. Nine people thus make 11
// entries.
const std::vector<Path> kCousinsSorted = {{1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5}, {6, 6},
                                          {7, 7}, {8, 8}, {9, 9}, {12, 8}, {13, 9}};

const std::vector<std::string> kDatabaseFiles = {"data", "data/indiv2.dat", "data/marr2.dat",
                                                 "data/name2.dat"};

// The bound is a parameter so that a family of a few people can reach it.
void build(IndexFixture& fixture, uint64_t entryBound = kIndexEntryBound) {
  buildAncestorIndex(fixture.console, *fixture.files, fixture.unfinished, fixture.dataFolder, entryBound);
}

// Listings are compared whole and in order, so the names are sorted after joining, and one stray
// file is enough to fail a test.
std::vector<std::string> withDatabase(std::vector<std::string> names) {
  names.insert(names.begin(), kDatabaseFiles.begin(), kDatabaseFiles.end());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(IndexBuildTest, BuildLeavesTheSortedIndexAndNoTemporaryFile) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  // An empty line answers the base RIN question with its default, 1.
  fixture.console.type("");
  build(fixture);

  EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
  EXPECT_EQ(fixture.work.listing(), withDatabase({"gorven.idx", "gorven.idx.info"}));
  // The info file tells the size of the whole index: 11 entries.
  const std::string info = fixture.work.read("gorven.idx.info");
  // 132 bytes are 11 entries of 12 bytes each.
  EXPECT_NE(info.find("\r\nindex 132\r\n"), std::string::npos) << info;
}

TEST(IndexBuildTest, IndexOfOneEntryIsStillWrittenAndSorted) {
  IndexFixture fixture;
  fixture.writeData(familyOf({}, 1));
  fixture.console.type("");
  build(fixture);
  EXPECT_EQ(fixture.indexPaths(), (std::vector<Path>{{1, 1}}));
}

TEST(IndexBuildTest, BuildWritesTheIndexAndItsInfoAndNoOtherFile) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("1");
  build(fixture);
  // A listing shows only what is left at the end; the recorder would also show a file that was
  // made and deleted on the way.
  EXPECT_EQ(fixture.recorder.created(), (std::vector<std::string>{"gorven.idx", "gorven.idx.info"}));
  EXPECT_TRUE(fixture.recorder.deleted().empty());
  EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
}

TEST(IndexBuildTest, LargestNumberEndsTheSortedIndex) {
  IndexFixture fixture;
  fixture.writeData(familyOf(fathersLine(60)));
  fixture.console.type("");
  fixture.console.press(" ");  // after the line of the paths beyond generation 52
  build(fixture);

  const std::vector<Path> paths = fixture.indexPaths();
  // The base, then 51 generations with a father and a mother each, then the father numbered 2^52:
  // 1 + 102 + 1 = 104.
  ASSERT_EQ(paths.size(), 104u);
  EXPECT_EQ(paths.front(), (Path{1, 1}));
  EXPECT_EQ(paths.back(), (Path{uint64_t{1} << 52, 105}));
  EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
}

TEST(IndexBuildTest, IndexHoldsTheRinsTheWalkWroteEvenWhereTheyAreNoWholeNumberOrLong) {
  static const struct {
    const char* typed;
    // A RIN is kept as a float. Between 2^26 and 2^27 floats lie 8 apart, so 123456789 becomes
    // 123456792; 1.5 is held exactly and is not cut to 1.
    float rin;
  } cases[] = {
      {"1.5", 1.5f},
      {"123456789", 123456792},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    IndexFixture fixture;
    fixture.writeData(familyOf({{1, 2, 3}}));
    fixture.data.patch("indiv2.dat", 1, " 999999999");  // a highest RIN that lets every RIN here name someone
    fixture.console.type(c.typed);
    build(fixture);
    ASSERT_FALSE(fixture.indexPaths().empty());
    EXPECT_EQ(fixture.indexPaths().front(), (Path{1, c.rin}));
  }
}

TEST(IndexBuildTest, BuildScreensShowTheProgressThenBothStandbyBanners) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("");
  build(fixture);

  // The first recorded screen is the base RIN question; the dump below is the screen as the build
  // leaves it.
  EXPECT_EQ(fixture.console.screensAtInput().front(), "\n\n              Enter base RIN  <ENTER> IF 1 :\n");
  const std::string indent(28, ' ');
  EXPECT_EQ(fixture.console.dump(), indent + " ***** STANDBY *****\n\n" + indent +
                                        " Creating Index File\n\n\n" + indent + " ***** STANDBY *****\n" +
                                        indent + " Sorting Index File\n\n" + std::string(32, ' ') +
                                        "Sort Complete\n");
}

TEST(IndexBuildTest, PathsBeyondGeneration52AreCountedBelowSortCompleteUntilAKeyIsPressed) {
  IndexFixture fixture;
  // The mother of number 2^51 and both parents of 2^52 are left out.
  fixture.writeData(familyOf(fathersLine(60)));
  fixture.console.type("");
  fixture.console.press(" ");
  build(fixture);
  EXPECT_TRUE(fixture.console.scriptDone());
  // The screen recorded while waiting for the key equals the final one, so the key press ends the
  // wait without clearing or adding anything.
  EXPECT_EQ(fixture.console.screensAtInput().back(), fixture.console.dump());
  EXPECT_EQ(fixture.console.rowText(9), std::string(32, ' ') + "Sort Complete");
  EXPECT_EQ(fixture.console.rowText(10), "");
  EXPECT_EQ(fixture.console.rowText(11),
            std::string(11, ' ') + "2 paths go beyond generation 52 and are not in the index.");
  EXPECT_EQ(fixture.console.rowText(12), "");
  EXPECT_EQ(fixture.console.rowText(13), std::string(27, ' ') + "Press any key to continue");
  EXPECT_EQ(fixture.work.listing(), withDatabase({"gorven.idx", "gorven.idx.info"}));
}

TEST(IndexBuildTest, WalkShowsOneProgressCharacterPerEntry) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("");
  build(fixture);
  const std::vector<MemoryConsole::Print>& prints = fixture.console.prints();
  // Takes prints made of dots alone, so a sentence with a full stop does not count. One print may
  // hold several marks, which is why the sizes are added up. The final screen cannot be used for
  // this, since row 4 is blank there.
  auto isMarks = [](const MemoryConsole::Print& print) {
    return !print.text.empty() && print.text.find_first_not_of('.') == std::string::npos;
  };
  size_t marks = 0;
  for (const MemoryConsole::Print& print : prints) marks += isMarks(print) ? print.text.size() : 0;
  EXPECT_EQ(marks, 11u);
  const auto first = std::find_if(prints.begin(), prints.end(), isMarks);
  ASSERT_NE(first, prints.end());
  EXPECT_EQ(std::make_pair(first->row, first->column), std::make_pair(4, 1));
}

TEST(IndexBuildTest, BoundedBuildSaysSoBelowTheProgressRowsAndKeepsTheFirstEntries) {
  IndexFixture fixture;
  // RIN 1 is their own father and mother, so the walk would go on through the generations; the
  // bound ends it after 5 entries. Fathers come first, which gives 1, 2, 4, 8, 16.
  fixture.writeData(familyOf({{1, 1, 1}}));
  fixture.console.type("");
  build(fixture, 5);

  EXPECT_EQ(fixture.indexPaths(), (std::vector<Path>{{1, 1}, {2, 1}, {4, 1}, {8, 1}, {16, 1}}));
  EXPECT_EQ(fixture.console.rowText(23), "              Index limited to 5 entries.");
  EXPECT_EQ(fixture.console.rowText(9), std::string(32, ' ') + "Sort Complete");
  EXPECT_EQ(fixture.work.listing(), withDatabase({"gorven.idx", "gorven.idx.info"}));
}

TEST(IndexBuildTest, BoundedBuildHoldsTheWalksFirstEntriesInOrderOfNumber) {
  // The walk visits 1, 2, 4, 8, 9, 5, 3, 6, 12, 13, 7.
  static const struct {
    uint64_t bound;
    // The bound cuts the walk and not the sorted index: with 7 the walk has reached 1, 2, 4, 8, 9,
    // 5, 3, so 8 and 9 are in while 6 is not.
    std::vector<Path> paths;
  } cases[] = {
      {4, {{1, 1}, {2, 2}, {4, 4}, {8, 8}}},
      {7, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {8, 8}, {9, 9}}},
      {10, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {8, 8}, {9, 9}, {12, 8}, {13, 9}}},
      {11, kCousinsSorted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bound);
    IndexFixture fixture;
    fixture.writeData(cousinMarriage());
    fixture.console.type("");
    build(fixture, c.bound);
    EXPECT_EQ(fixture.indexPaths(), c.paths);
    // A bound of 11 equals the number of entries; nothing is left out, so nothing is said.
    EXPECT_EQ(fixture.console.rowText(23).find("Index limited") != std::string::npos, c.bound < 11);
  }
}

TEST(IndexBuildTest, ABaseRinThatNamesNobodyIsAskedAgainAndTheIndexIsThenExactlyRight) {
  // The cousin marriage has nine people.
  for (const char* typed : {"-5", "0", "abc", "0.9", "10", "1e40"}) {
    SCOPED_TRACE(typed);
    IndexFixture fixture;
    fixture.writeData(cousinMarriage());
    fixture.console.type(typed);
    // The message waits for a key before the question returns; the empty line after it then gives
    // the default.
    fixture.console.press(" ");
    fixture.console.type("");
    build(fixture);
    EXPECT_TRUE(fixture.console.scriptDone());
    EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
    // Entry 1 is the second wait for input, the one under the message.
    EXPECT_NE(fixture.console.screensAtInput()[1].find(" RIN must be between 1 and  9"), std::string::npos);
    EXPECT_EQ(fixture.work.listing(), withDatabase({"gorven.idx", "gorven.idx.info"}));
  }
}

// How a build is interrupted: what goes wrong and what the keyboard holds.
struct Interruption {
  const char* name;
  // Keys for the abort-or-retry prompt; none: the input ends at the base RIN question.
  const char* keys;
  // The call that fails once (or, with `everyTime`, every time) on the file `path`; none when `path` is
  // null.
  FileCall call = FileCall::kRead;
  const char* path = nullptr;
  bool everyTime = false;
};

TEST(IndexBuildTest, InterruptedBuildLeavesNoIndexAndNoInfo) {
  static const Interruption cases[] = {
      {"input ends at the base RIN question", nullptr},
      {"a failed read, then abort", "A", FileCall::kRead, "data/marr2.dat"},
      {"a failed read, retry, then abort", "RA", FileCall::kRead, "data/marr2.dat"},
      {"a failed read, then the input ends", "", FileCall::kRead, "data/marr2.dat"},
      {"gorven.idx cannot be created, then abort", "A", FileCall::kOpenRecordFile, kIndexFileName},
      {"a full disk under gorven.idx, then abort", "A", FileCall::kWrite, kIndexFileName, true},
      {"gorven.idx cannot be finished, then abort", "A", FileCall::kFinish, kIndexFileName, true},
      {"gorven.idx cannot be finished, then the input ends", "", FileCall::kFinish, kIndexFileName, true},
      {"gorven.idx.info cannot be created, then abort", "A", FileCall::kCreateTextFile, kIndexInfoFileName},
  };
  for (const Interruption& c : cases) {
    SCOPED_TRACE(c.name);
    IndexFixture fixture;
    fixture.writeData(cousinMarriage());
    if (c.path != nullptr) {
      // A count of -1 makes the call fail every time, 1 makes it fail once.
      fixture.recorder.failNext(c.call, c.path, Status::IoError(std::string(c.path) + ": disk full"),
                                c.everyTime ? -1 : 1);
    }
    if (c.keys != nullptr) {
      fixture.console.type("");
      fixture.console.press(c.keys);
    }

    // The last key decides how the build ends: after an A the program ends, otherwise the input
    // runs out. The null check must come first, because a std::string cannot be made from a null
    // pointer.
    const bool aborted = c.keys != nullptr && std::string(c.keys).ends_with("A");
    if (aborted) {
      EXPECT_THROW(build(fixture), ProgramEnd);
    } else {
      EXPECT_THROW(build(fixture), InputEnded);
    }
    // Just the database is left, even where gorven.idx had been begun or written in full before
    // the build stopped.
    EXPECT_EQ(fixture.work.listing(), kDatabaseFiles);
  }
}

}  // namespace
}  // namespace gorven::test
