#include "dialogue/index_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "index/index_lines.h"
#include "tests/index/index_fixture.h"
#include "ui/program_end.h"

namespace gorven::test {
namespace {

// The base's parents are cousins: 8 and 9 are grandparents of both.
std::string cousinMarriage() { return familyOf({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}, {4, 8, 9}, {6, 8, 9}}); }

const std::vector<Path> kCousinsSorted = {{1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5}, {6, 6},
                                          {7, 7}, {8, 8}, {9, 9}, {12, 8}, {13, 9}};

const std::vector<std::string> kDatabaseFiles = {"data", "data/indiv2.dat", "data/marr2.dat",
                                                 "data/name2.dat"};

void build(IndexFixture& fixture, uint64_t entryBound = kIndexEntryBound) {
  buildAncestorIndex(fixture.console, *fixture.files, fixture.dataFolder, entryBound);
}

std::vector<std::string> withDatabase(std::vector<std::string> names) {
  names.insert(names.begin(), kDatabaseFiles.begin(), kDatabaseFiles.end());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(IndexBuildTest, BuildLeavesTheSortedIndexAndNoTemporaryFile) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("");
  build(fixture);

  EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
  EXPECT_EQ(fixture.work.listing(), withDatabase({"gorven.idx", "gorven.idx.info"}));
  // The info file tells the size of the whole index: 11 entries.
  const std::string info = fixture.work.read("gorven.idx.info");
  EXPECT_NE(info.find("\r\nindex 132\r\n"), std::string::npos) << info;
}

TEST(IndexBuildTest, IndexOfOneEntryIsStillWrittenAndSorted) {
  IndexFixture fixture;
  fixture.writeData(familyOf({}, 1));
  fixture.console.type("");
  build(fixture);
  EXPECT_EQ(fixture.indexPaths(), (std::vector<Path>{{1, 1}}));
}

TEST(IndexBuildTest, WalkWritesTheVisitingOrderAndSortWritesTheOrderedLines) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("1");
  build(fixture);
  EXPECT_EQ(fixture.recorder.textWritten("newdat.tmp"),
            "000000000000000100000001\r\n000000000000000200000002\r\n000000000000000400000004\r\n"
            "000000000000000800000008\r\n000000000000000900000009\r\n000000000000000500000005\r\n"
            "000000000000000300000003\r\n000000000000000600000006\r\n000000000000001200000008\r\n"
            "000000000000001300000009\r\n000000000000000700000007\r\n");
  EXPECT_EQ(fixture.recorder.textWritten("newdat.idx"),
            "000000000000000100000001\r\n000000000000000200000002\r\n000000000000000300000003\r\n"
            "000000000000000400000004\r\n000000000000000500000005\r\n000000000000000600000006\r\n"
            "000000000000000700000007\r\n000000000000000800000008\r\n000000000000000900000009\r\n"
            "000000000000001200000008\r\n000000000000001300000009\r\n");
  EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
}

TEST(IndexBuildTest, LargestNumberEndsTheSortedIndexWithSixteenDigits) {
  IndexFixture fixture;
  fixture.writeData(familyOf(fathersLine(60)));
  fixture.console.type("");
  fixture.console.press(" ");  // after the line of the paths beyond generation 52
  build(fixture);

  const std::vector<Path> paths = fixture.indexPaths();
  ASSERT_EQ(paths.size(), 104u);
  EXPECT_EQ(paths.front(), (Path{1, 1}));
  EXPECT_EQ(paths.back(), (Path{uint64_t{1} << 52, 105}));
  EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
  const std::string sorted = fixture.recorder.textWritten("newdat.idx");
  EXPECT_EQ(sorted.substr(sorted.size() - 26), "450359962737049600000105\r\n");
}

TEST(IndexBuildTest, IndexHoldsTheRinsTheWalkWroteEvenWhereTheirLinesAreLonger) {
  static const struct {
    const char* typed;
    float rin;
    const char* firstLine;
  } cases[] = {
      {"1.5", 1.5f, "0000000000000001000001.5\r\n"},
      {"123456789", 123456792, "0000000000000001123456792\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    IndexFixture fixture;
    fixture.writeData(familyOf({{1, 2, 3}}));
    fixture.data.patch("indiv2.dat", 1, " 999999999");  // a highest RIN that lets every RIN here name someone
    fixture.console.type(c.typed);
    build(fixture);
    EXPECT_EQ(fixture.recorder.textWritten("newdat.tmp").substr(0, std::string(c.firstLine).size()),
              c.firstLine);
    ASSERT_FALSE(fixture.indexPaths().empty());
    EXPECT_EQ(fixture.indexPaths().front(), (Path{1, c.rin}));
  }
}

TEST(IndexBuildTest, BuildScreensShowTheProgressThenBothStandbyBanners) {
  IndexFixture fixture;
  fixture.writeData(cousinMarriage());
  fixture.console.type("");
  build(fixture);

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
  auto isMark = [](const MemoryConsole::Print& print) { return print.text == "."; };
  EXPECT_EQ(std::count_if(prints.begin(), prints.end(), isMark), 11);
  const auto first = std::find_if(prints.begin(), prints.end(), isMark);
  ASSERT_NE(first, prints.end());
  EXPECT_EQ(std::make_pair(first->row, first->column), std::make_pair(4, 1));
}

TEST(IndexBuildTest, BoundedBuildSaysSoBelowTheProgressRowsAndKeepsTheFirstEntries) {
  IndexFixture fixture;
  fixture.writeData(familyOf({{1, 1, 1}}));
  fixture.console.type("");
  build(fixture, 5);

  EXPECT_EQ(fixture.indexPaths(), (std::vector<Path>{{1, 1}, {2, 1}, {4, 1}, {8, 1}, {16, 1}}));
  EXPECT_EQ(fixture.console.rowText(23), "              Index limited to 5 entries.");
  EXPECT_EQ(fixture.console.rowText(9), std::string(32, ' ') + "Sort Complete");
  EXPECT_EQ(fixture.work.listing(), withDatabase({"gorven.idx", "gorven.idx.info"}));
}

TEST(IndexBuildTest, ABaseRinThatNamesNobodyIsAskedAgainAndTheIndexIsThenExactlyRight) {
  // The cousin marriage has nine people.
  for (const char* typed : {"-5", "0", "abc", "0.9", "10", "1e40"}) {
    SCOPED_TRACE(typed);
    IndexFixture fixture;
    fixture.writeData(cousinMarriage());
    fixture.console.type(typed);
    fixture.console.press(" ");
    fixture.console.type("");
    build(fixture);
    EXPECT_TRUE(fixture.console.scriptDone());
    EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
    EXPECT_NE(fixture.console.screensAtInput()[1].find(" RIN must be between 1 and  9"), std::string::npos);
    EXPECT_EQ(fixture.work.listing(), withDatabase({"gorven.idx", "gorven.idx.info"}));
  }
}

// How a build is interrupted: what goes wrong and what the keyboard holds.
struct Interruption {
  const char* name;
  // Keys for the abort-or-retry prompt; none: the input ends at the base RIN question.
  const char* keys;
  bool failedMarriageRead = false;
  bool sortedLinesBlocked = false;
  bool failIndexFinish = false;
  bool failTemporaryDelete = false;
  // Only a failure after the sorted index is complete leaves it.
  bool indexStays = false;
};

TEST(IndexBuildTest, InterruptedBuildLeavesNoTemporaryFileAndNoIndexUnlessItIsComplete) {
  static const Interruption cases[] = {
      {"input ends at the base RIN question", nullptr},
      {"a failed read, then abort", "A", true},
      {"a failed read, retry, then abort", "RA", true},
      {"a failed read, then the input ends", "", true},
      {"newdat.idx cannot be created, then abort", "A", false, true},
      {"gorven.idx cannot be finished, then abort", "A", false, false, true},
      {"gorven.idx cannot be finished, then the input ends", "", false, false, true},
      {"newdat.tmp cannot be deleted, then abort", "A", false, false, false, true, true},
  };
  for (const Interruption& c : cases) {
    SCOPED_TRACE(c.name);
    IndexFixture fixture;
    fixture.writeData(cousinMarriage());
    if (c.failedMarriageRead) {
      fixture.recorder.failNext(FileCall::kRead, "data/marr2.dat",
                                Status::IoError("data/marr2.dat: I/O error."));
    }
    if (c.sortedLinesBlocked) std::filesystem::create_directory(fixture.work.path() + "newdat.idx");
    if (c.failIndexFinish)
      fixture.recorder.failNext(FileCall::kFinish, kIndexFileName, Status::IoError("disk full"), -1);
    if (c.failTemporaryDelete) {
      fixture.recorder.failNext(FileCall::kDeleteFile, kVisitingOrderFileName,
                                Status::IoError("cannot delete"));
    }
    if (c.keys != nullptr) {
      fixture.console.type("");
      fixture.console.press(c.keys);
    }

    const bool aborted = c.keys != nullptr && std::string(c.keys).ends_with("A");
    if (aborted) {
      EXPECT_THROW(build(fixture), ProgramEnd);
    } else {
      EXPECT_THROW(build(fixture), InputEnded);
    }

    std::vector<std::string> expected =
        c.indexStays ? withDatabase({"gorven.idx", "gorven.idx.info"}) : kDatabaseFiles;
    if (c.sortedLinesBlocked) expected = withDatabase({"newdat.idx"});
    EXPECT_EQ(fixture.work.listing(), expected);
    if (c.indexStays) {
      EXPECT_EQ(fixture.indexPaths(), kCousinsSorted);
    }
  }
}

}  // namespace
}  // namespace gorven::test
