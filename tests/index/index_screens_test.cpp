/*
 * Checks the screens of an index being built, and the question for the base RIN, by the text,
 * colours and cursor row they leave on a MemoryConsole. The building screen comes before the
 * ProgressMarks, whose marks run on below its banner; the limit line or the sorting screens then
 * go onto the same console. Answers are typed ahead, before askBaseRin reads them.
 */
#include "index/index_screens.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/support/memory_console.h"

namespace gorven::testing {
namespace {

// Rows 4 to 22 of 80 columns: 1520 marks, after which the next one goes back to row 4.
constexpr int kMarksPerScreen = 19 * 80;

void addMarks(ProgressMarks& marks, int count) {
  for (int i = 0; i < count; ++i) marks.add();
}

TEST(IndexScreensTest, BuildingScreenShowsTheBannerAndStartsTheMarksAtRowFour) {
  MemoryConsole console;
  // This text must be gone from the dump below, so the building screen has to clear what stood
  // there.
  console.print("an earlier question");
  showIndexBuildingScreen(console);
  ProgressMarks marks(console);
  addMarks(marks, 3);
  EXPECT_EQ(console.dump(), std::string(29, ' ') + "***** STANDBY *****\n" + "\n" + std::string(29, ' ') +
                                "Creating Index File\n" + "...\n");
}

TEST(IndexScreensTest, FullProgressRowsTurnTheMarkAndStartAgainAtRowFour) {
  MemoryConsole console;
  showIndexBuildingScreen(console);
  ProgressMarks marks(console);
  addMarks(marks, kMarksPerScreen);
  for (int row = 4; row <= 22; ++row) EXPECT_EQ(console.rowText(row), std::string(80, '.')) << row;
  EXPECT_EQ(console.rowText(23), "");

  marks.add();
  EXPECT_EQ(console.rowText(4), "+" + std::string(79, '.'));
  EXPECT_EQ(console.rowText(23), "");

  // With the "+" already set, 1519 more complete the second round, and the mark after them is a
  // "." again.
  addMarks(marks, kMarksPerScreen - 1);
  EXPECT_EQ(console.rowText(22), std::string(80, '+'));
  marks.add();
  EXPECT_EQ(console.rowText(4), "." + std::string(79, '+'));
}

TEST(IndexScreensTest, LimitLineStandsBelowTheProgressRows) {
  MemoryConsole console;
  showIndexBuildingScreen(console);
  ProgressMarks marks(console);
  addMarks(marks, 5);
  showIndexLimited(console, 16777216);
  EXPECT_EQ(console.rowText(4), ".....");
  EXPECT_EQ(console.rowText(23), "              Index limited to 16777216 entries.");
}

TEST(IndexScreensTest, SortingScreenLeavesBothStandbyBanners) {
  MemoryConsole console;
  showIndexBuildingScreen(console);
  ProgressMarks marks(console);
  // 1520 + 480 marks: each progress row is full and the second round has begun, so the sorting
  // screen has all 19 rows to clear.
  addMarks(marks, 2000);
  showSortingScreen(console);
  showSortComplete(console);
  // 28 blanks, as the texts appended to it begin with a blank of their own.
  const std::string indent29(28, ' ');
  EXPECT_EQ(console.dump(), indent29 + " ***** STANDBY *****\n" + "\n" + indent29 + " Creating Index File\n" +
                                "\n\n" + indent29 + " ***** STANDBY *****\n" + indent29 +
                                " Sorting Index File\n" + "\n" + std::string(32, ' ') + "Sort Complete\n");
  EXPECT_EQ(console.row(), 10);
}

TEST(BaseRinTest, TypedTextGivesItsNumericValueAndAnEmptyLineGivesOne) {
  // Only a truly empty line means 1; blanks alone give 0, like text that is no number. 123456789
  // becomes 123456792 because floats of that size lie 8 apart, and 1e39 exceeds the largest float.
  static const struct {
    const char* typed;
    float rin;
  } cases[] = {
      {"", 1},
      {"25", 25},
      {" 7 ", 7},
      {"abc", 0},
      {"   ", 0},
      {"1.5", 1.5f},
      {"&H10", 16},
      {"-2", -2},
      {"123456789", 123456792},
      {"1e39", std::numeric_limits<float>::infinity()},
  };
  for (const auto& c : cases) {
    MemoryConsole console;
    console.type(c.typed);
    EXPECT_EQ(askBaseRin(console), c.rin) << '"' << c.typed << '"';
  }
}

TEST(BaseRinTest, QuestionStandsAtColumnFifteenWithRinBright) {
  MemoryConsole console;
  console.type("12");
  askBaseRin(console);
  EXPECT_EQ(console.rowText(3), "              Enter base RIN  <ENTER> IF 1 : 12");
  // 14 blanks and "Enter base " make 25 columns, then come the three of "RIN"; the last 19 include
  // the typed 12.
  EXPECT_EQ(console.rowColours(3), std::string(25, '7') + "FFF" + std::string(19, '7'));
  EXPECT_EQ(console.row(), 4);
}

TEST(BaseRinTest, BehindAnUnfinishedLineTheQuestionFollowsOneEmptyLine) {
  MemoryConsole console;
  // Leaves the cursor behind text on row 5, so that row 6 stays empty and the question lands on
  // row 7.
  console.moveTo(5, 1);
  console.print("Use <E>xisting Index file or <C>reate new one ?");
  console.type("");
  askBaseRin(console);
  EXPECT_EQ(console.rowText(6), "");
  EXPECT_EQ(console.rowText(7), "              Enter base RIN  <ENTER> IF 1 :");
}

}  // namespace
}  // namespace gorven::testing
