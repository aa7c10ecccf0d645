/*
 * Checks the screen model by its cursor, cells, scroll count and text output. The main tests send
 * the same steps to the model and to a deliberately simple second implementation, then compare the
 * two after every step, first with fixed scripts and then with random ones. Separate tests cover
 * what the simple one does not offer: whether the last row was reached, and the texts, colours and
 * dump of rows.
 */
#include "platform/terminal/screen_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace gorven::test {
namespace {

TEST(ScreenModelTest, TheLastRowCountsAsReachedOnceTheCursorStoodThereUntilTheScreenIsCleared) {
  // Each case moves the cursor, prints, ends lines, may clear, and then moves back to row 1.
  static const struct {
    // From row 1, 23 line ends reach row 24 and 24 reach row 25. Eighty characters on row 24 leave
    // the cursor waiting behind column 80, so row 25 is not reached until one more is printed.
    int row, column;
    std::string text;
    int lineEnds;
    bool clear;
    bool reached;
  } cases[] = {
      {1, 1, "", 0, false, false},
      {1, 1, "", 23, false, false},
      {1, 1, "", 24, false, true},
      {25, 10, "", 0, false, true},
      {24, 80, "xy", 0, false, true},  // the y wraps to row 25
      {24, 1, std::string(80, 'x'), 0, false, false},
      {25, 1, "", 1, true, false},  // a scroll, then the clear
  };
  for (const auto& c : cases) {
    ScreenModel screen;
    screen.moveTo(c.row, c.column);
    screen.print(c.text);
    for (int i = 0; i < c.lineEnds; ++i) screen.endLine();
    if (c.clear) screen.clear();
    // The cursor leaves the last row before the check, so the answer has to come from what was
    // remembered and not from where the cursor stands.
    screen.moveTo(1, 1);
    EXPECT_EQ(screen.lastRowReached(), c.reached) << c.row << "," << c.column << " " << c.lineEnds;
  }
}

// The screen as its rules say, cell by cell: every character written where the cursor stands, a full
// row wrapping on the next character, the bottom row scrolling the screen up.
class PlainScreen {
 public:
  PlainScreen() { clear(); }
  // The colour and the scroll count outlast a clear; only the cells and the cursor start afresh.
  void clear() {
    rows_.assign(Console::kRows, std::vector<ScreenCell>(Console::kColumns, ScreenCell{}));
    row_ = 1;
    column_ = 1;
  }
  // Columns are held to 80 here, so only printing can bring the cursor to 81, the state of a full
  // row.
  void moveTo(int row, int column) {
    row_ = std::clamp(row, 1, Console::kRows);
    column_ = std::clamp(column, 1, Console::kColumns);
  }
  void setColour(Colour colour) { colour_ = colour; }
  void print(std::string_view text) {
    for (char c : text) {
      // The wrap waits for the next character: 80 characters from column 1 leave column_ at 81,
      // and an endLine() then gives just one new row, with no empty one between.
      if (column_ > Console::kColumns) endLine();
      rows_[row_ - 1][column_ - 1] = ScreenCell{static_cast<uint8_t>(c), colour_};
      ++column_;
    }
  }
  void endLine() {
    column_ = 1;
    if (row_ < Console::kRows) {
      ++row_;
      return;
    }
    // On the bottom row the cursor stays at row 25 while the top row is dropped and a blank one
    // added. Only this path counts as a scroll.
    rows_.erase(rows_.begin());
    rows_.emplace_back(Console::kColumns, ScreenCell{});
    ++scrolls_;
  }

  const ScreenCell& cell(int row, int column) const { return rows_[row - 1][column - 1]; }
  int row() const { return row_; }
  int column() const { return column_; }
  uint64_t scrolls() const { return scrolls_; }

 private:
  std::vector<std::vector<ScreenCell>> rows_;
  int row_ = 1;
  int column_ = 1;
  Colour colour_ = kNormal;
  uint64_t scrolls_ = 0;
};

// A failed ASSERT leaves only this function, so the caller goes on with its next step; the step
// text tells which mismatch came first.
void expectSameScreen(const ScreenModel& screen, const PlainScreen& plain, const std::string& step) {
  ASSERT_EQ(screen.row(), plain.row()) << step;
  ASSERT_EQ(screen.column(), plain.column()) << step;
  ASSERT_EQ(screen.scrolls(), plain.scrolls()) << step;
  for (int r = 1; r <= Console::kRows; ++r) {
    for (int c = 1; c <= Console::kColumns; ++c) {
      ASSERT_EQ(screen.cell(r, c).character, plain.cell(r, c).character) << step << " at " << r << "," << c;
      ASSERT_EQ(screen.cell(r, c).colour, plain.cell(r, c).colour) << step << " at " << r << "," << c;
    }
  }
}

// One step of a script: 'p' prints the text, 'e' ends the line, 'm' moves to the row and column, 'c'
// clears, 'b' and 'n' set the bright and the normal colour.
struct Step {
  char kind;
  std::string text;
  int row = 0;
  int column = 0;
};

void apply(const Step& step, ScreenModel& screen, PlainScreen& plain) {
  switch (step.kind) {
    case 'p':
      screen.print(step.text);
      plain.print(step.text);
      break;
    case 'e':
      screen.endLine();
      plain.endLine();
      break;
    case 'm':
      screen.moveTo(step.row, step.column);
      plain.moveTo(step.row, step.column);
      break;
    case 'c':
      screen.clear();
      plain.clear();
      break;
    default:
      screen.setColour(step.kind == 'b' ? kBright : kNormal);
      plain.setColour(step.kind == 'b' ? kBright : kNormal);
      break;
  }
}

TEST(ScreenModelTest, ScriptsLeaveTheScreenTheRulesGive) {
  const std::string full(80, 'F');
  const std::string wide(100, 'W');
  static const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"a line ended on every row", {{'p', "abc"}, {'e', ""}, {'p', "def"}}},
      {"a full row and its line end leave no empty row", {{'p', full}, {'e', ""}, {'p', "next"}}},
      {"a wide line wraps", {{'m', "", 25, 1}, {'p', wide}, {'e', ""}, {'p', "after"}}},
      {"a row that scrolls in is blank",
       {{'m', "", 25, 1}, {'p', full}, {'e', ""}, {'m', "", 25, 70}, {'p', "x"}}},
      {"a text beyond what a row holds leaves blanks before it",
       {{'p', "ab"}, {'m', "", 1, 40}, {'p', "cd"}}},
      {"a text over an earlier one replaces only its cells",
       {{'p', full}, {'m', "", 1, 10}, {'b', ""}, {'p', "xyz"}}},
      {"a cleared screen is blank", {{'p', wide}, {'c', ""}, {'m', "", 2, 5}, {'p', "q"}}},
      {"colours stay with their cells", {{'b', ""}, {'p', "bright"}, {'n', ""}, {'p', " normal"}, {'e', ""}}},
      {"moves are held to the screen", {{'m', "", 0, 0}, {'p', "a"}, {'m', "", 99, 99}, {'p', "bc"}}},
      {"nothing printed changes nothing", {{'m', "", 3, 80}, {'p', "z"}, {'p', ""}, {'e', ""}}},
  };
  for (const auto& c : cases) {
    ScreenModel screen;
    PlainScreen plain;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // Comparing after each step, not just at the end, catches a wrong state that a later step
      // would cover up.
      apply(c.steps[i], screen, plain);
      expectSameScreen(screen, plain, std::string(c.name) + ", step " + std::to_string(i + 1));
    }
  }
}

// Steps drawn at random, many of them lines that scroll, as a chart listed to the screen makes them.
TEST(ScreenModelTest, RandomScriptsLeaveTheScreenTheRulesGive) {
  // The fixed seed makes every run draw the same steps, so a failure can be repeated.
  std::mt19937 random(14);
  ScreenModel screen;
  PlainScreen plain;
  for (int i = 0; i < 3000; ++i) {
    // The letters weight the draw: of nine, three print and two end the line, while the others
    // come once each.
    Step step{"pppeemcbn"[random() % 9], ""};
    // Lengths run from 0 to 119, so some texts are empty and some wrap; the characters run from
    // the blank to '~'.
    step.text.assign(random() % 120, static_cast<char>(' ' + random() % 95));
    // Rows from 0 to 26 and columns from 0 to 82 go past both edges of the screen, so the clamping
    // is tried too.
    step.row = static_cast<int>(random() % 27);
    step.column = static_cast<int>(random() % 83);
    // Three of four clears become line ends; otherwise the screen would seldom fill far enough to
    // scroll.
    if (step.kind == 'c' && random() % 4 != 0) step.kind = 'e';
    apply(step, screen, plain);
    expectSameScreen(screen, plain, "step " + std::to_string(i + 1) + " " + step.kind);
  }
}

TEST(ScreenModelTest, RowTextsAndColoursShowWhatIsWritten) {
  ScreenModel screen;
  screen.moveTo(25, 1);
  screen.print(std::string(80, 'a'));
  screen.endLine();
  screen.moveTo(2, 3);
  screen.setColour(kBright);
  screen.print("M\x81ller");
  screen.setColour(kNormal);
  // These blanks are written cells, yet neither the row's text nor its colours show them:
  // "77FFFFFF" is two blanks before the name and its six letters.
  screen.print("  ");
  EXPECT_EQ(screen.rowText(24), std::string(80, 'a'));
  EXPECT_EQ(screen.rowText(25), "");
  EXPECT_EQ(screen.rowText(2), "  Müller");
  EXPECT_EQ(screen.rowColours(2), "77FFFFFF");
  EXPECT_EQ(screen.rowColours(25), "");
  // The 21 line ends are the blank rows 3 to 23. Row 24 holds the line that scrolled up from row
  // 25, and the blank row 25 adds nothing.
  EXPECT_EQ(screen.dump(), "\n  Müller\n" + std::string(21, '\n') + std::string(80, 'a') + "\n");
}

}  // namespace
}  // namespace gorven::test
