/*
 * Checks the screens shown while an index is built and sorted, and the question for the base RIN,
 * against a console held in memory. Input is scripted before the call that reads it, and
 * scriptDone then tells whether the call used it up. Expectations compare text, colours and cursor
 * exactly, with rows and columns counted from 1. Progress marks continue on the screen that
 * showIndexBuildingScreen has set up, so that call comes first.
 */
#include "dialogue/index_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/memory_console.h"

namespace gorven::test {
namespace {

// Rows 4 to 22 are 19 rows of 80 columns, so 1520 marks fill the area once.
constexpr int kMarksPerScreen = 19 * 80;

// Adds `count` marks and prints those still waiting.
void addMarks(ProgressMarks& marks, int count) {
  // Marks may be held back until finish, so without that call the console could lag behind the
  // count.
  for (int i = 0; i < count; ++i) marks.add();
  marks.finish();
}

TEST(IndexScreensTest, BuildingScreenShowsTheBannerAndStartsTheMarksAtRowFour) {
  MemoryConsole console;
  // This text must be missing from the dump below, which proves that the building screen clears
  // what stood before.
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

  // Mark 1521 finds the area full: it overwrites the first cell of row 4 with the other character
  // and leaves the rest.
  addMarks(marks, 1);
  EXPECT_EQ(console.rowText(4), "+" + std::string(79, '.'));
  EXPECT_EQ(console.rowText(23), "");

  addMarks(marks, kMarksPerScreen - 1);
  EXPECT_EQ(console.rowText(22), std::string(80, '+'));
  addMarks(marks, 1);
  EXPECT_EQ(console.rowText(4), "." + std::string(79, '+'));
}

TEST(IndexScreensTest, MarksPrintedTogetherTurnWhereTheyWouldOneByOne) {
  MemoryConsole console;
  showIndexBuildingScreen(console);
  ProgressMarks marks(console);
  addMarks(marks, 37);
  // The total is 37 + 1525 = 1562, which is 1520 + 42. The second round has therefore turned 42
  // marks, and the cursor waits in column 43 of row 4.
  addMarks(marks, kMarksPerScreen + 5);
  EXPECT_EQ(console.rowText(4), std::string(42, '+') + std::string(38, '.'));
  EXPECT_EQ(console.rowText(22), std::string(80, '.'));
  EXPECT_EQ(console.rowText(23), "");
  EXPECT_EQ(std::make_pair(console.row(), console.column()), std::make_pair(4, 43));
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
  // 2000 marks fill the area and turn 480 of them, six rows, so the sorting screen has both kinds
  // of mark to erase.
  addMarks(marks, 2000);
  showSortingScreen(console);
  showSortComplete(console);
  // Holds 28 spaces; the literals joined to it begin with the 29th.
  const std::string indent29(28, ' ');
  EXPECT_EQ(console.dump(), indent29 + " ***** STANDBY *****\n" + "\n" + indent29 + " Creating Index File\n" +
                                "\n\n" + indent29 + " ***** STANDBY *****\n" + indent29 +
                                " Sorting Index File\n" + "\n" + std::string(32, ' ') + "Sort Complete\n");
  EXPECT_EQ(console.row(), 10);
}

TEST(IndexScreensTest, PathsBeyondGeneration52AreCountedInACentredLineThatWaitsForAKey) {
  // The indent is half of what the line leaves of 80 columns, rounded down: 57 characters leave
  // 23, so 11 spaces. The count 1 also changes the wording to the singular.
  static const struct {
    uint64_t paths;
    const char* line;
  } cases[] = {
      {1, "           1 path goes beyond generation 52 and is not in the index."},
      {230805, "        230,805 paths go beyond generation 52 and are not in the index."},
      {16777216, "       16,777,216 paths go beyond generation 52 and are not in the index."},
  };
  for (const auto& c : cases) {
    MemoryConsole console;
    console.press("x");
    showSortComplete(console);
    showPathsBeyondLargestNumber(console, c.paths);
    EXPECT_TRUE(console.scriptDone()) << c.paths;
    EXPECT_EQ(console.dump(), "\n" + std::string(32, ' ') + "Sort Complete\n\n" + c.line + "\n\n" +
                                  std::string(27, ' ') + "Press any key to continue\n")
        << c.paths;
  }
}

// Large enough for every RIN below.
constexpr double kManyPeople = 1e9;

TEST(BaseRinTest, TypedTextGivesItsNumericValueAndAnEmptyLineGivesOne) {
  // A float keeps 24 significant bits, so near 123456789 its values lie 8 apart and the nearest is
  // 123456792.
  static const struct {
    const char* typed;
    float rin;
  } cases[] = {
      {"", 1}, {"25", 25}, {" 7 ", 7}, {"1.5", 1.5f}, {"&H10", 16}, {"123456789", 123456792},
  };
  for (const auto& c : cases) {
    MemoryConsole console;
    console.type(c.typed);
    EXPECT_EQ(askBaseRin(console, kManyPeople).value(), c.rin) << '"' << c.typed << '"';
    EXPECT_TRUE(console.scriptDone()) << '"' << c.typed << '"';
  }
}

TEST(BaseRinTest, ARinThatNamesNobodyGetsTheNoticeAndTheQuestionAgainWhereItStood) {
  // Both bounds hold for fractions too: 0.5 is below 1 and 49.5 above 49. Blanks do not count as
  // the empty line that means 1, and 1e39 exceeds the largest float.
  static const struct {
    const char* typed;
    double highestRin;
  } cases[] = {
      {"-5", 49}, {"0", 49},    {"abc", 49},  {"   ", 49}, {"0.5", 49},
      {"50", 49}, {"49.5", 49}, {"1e39", 49}, {"1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    MemoryConsole console;
    console.moveTo(7, 1);
    console.type(c.typed);
    // The explicit length keeps the leading null byte, which would otherwise end the string at
    // once.
    console.pressKey(std::string("\0H", 2));  // a cursor key is any key too
    // With a highest RIN of 0, the empty line means 1, which is refused again; the second notice
    // then finds no key left and the input ends.
    console.type(c.highestRin >= 2 ? "2" : "");
    if (c.highestRin < 1) {
      // Nobody can be named: the notice comes back until the input ends.
      EXPECT_THROW(askBaseRin(console, c.highestRin), InputEnded);
      continue;
    }
    EXPECT_EQ(askBaseRin(console, c.highestRin).value(), 2);
    const std::vector<std::string>& screens = console.screensAtInput();
    // One screen is kept for each wait: the first question, the notice, and the repeated question.
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[1], "\n\n\n" + std::string(14, ' ') +
                              "***  RIN out of range, Press any key to continue  ***\n" +
                              std::string(23, ' ') + " RIN must be between 1 and  49\n");
    // The limits are bright: FF covers "1 ", 7777 "and ", and FFFF " 49 " with a trailing blank
    // that the text dump drops.
    EXPECT_EQ(console.coloursAtInput()[1], "\n\n\n" + std::string(14 + 53, '7') + "\n" +
                                               std::string(23 + 21, '7') + "FF7777FFFF\n" +
                                               std::string(20, '\n'));
    // The cleared screen shows the question alone, on row 9 where it first stood.
    EXPECT_EQ(screens[2], std::string(8, '\n') + "              Enter base RIN  <ENTER> IF 1 :\n");
  }
}

TEST(BaseRinTest, QuestionStandsAtColumnFifteenWithRinBright) {
  MemoryConsole console;
  console.type("12");
  askBaseRin(console, kManyPeople);
  EXPECT_EQ(console.rowText(3), "              Enter base RIN  <ENTER> IF 1 : 12");
  // The 14 spaces and "Enter base " make 25 plain cells, then RIN is bright; the last 19 include
  // the typed 12.
  EXPECT_EQ(console.rowColours(3), std::string(25, '7') + "FFF" + std::string(19, '7'));
  EXPECT_EQ(console.row(), 4);
}

TEST(BaseRinTest, BehindAnUnfinishedLineTheQuestionFollowsOneEmptyLine) {
  MemoryConsole console;
  console.moveTo(5, 1);
  console.print("Use <E>xisting Index file or <C>reate new one ?");
  console.type("");
  askBaseRin(console, kManyPeople);
  // Row 5 holds the unfinished line, so the question must first end it and then skip one row.
  EXPECT_EQ(console.rowText(6), "");
  EXPECT_EQ(console.rowText(7), "              Enter base RIN  <ENTER> IF 1 :");
}

}  // namespace
}  // namespace gorven::test
