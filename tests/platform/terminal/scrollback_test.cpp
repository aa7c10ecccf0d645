/*
 * Checks the store of rows that have left the screen: order, characters, colours and the limit on
 * its size. The first tests put hand-made rows in directly; the last lets a ScreenModel hand over
 * its top row whenever it scrolls. Row indexes count from 0 at the oldest row, while columns count
 * from 1.
 */
#include "platform/terminal/scrollback.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/screen_model.h"

namespace gorven::test {
namespace {

// A row whose text is `text` and whose cells at the columns in `brightColumns` (from 1) are bright.
ScreenRow rowOf(const std::string& text, std::initializer_list<int> brightColumns = {}) {
  ScreenRow line;
  line.blank();
  // The cast keeps characters above 127, such as \xdb, from turning negative.
  for (size_t c = 0; c < text.size(); ++c) line.put(c, static_cast<uint8_t>(text[c]), kNormal);
  for (int column : brightColumns) {
    const auto c = static_cast<size_t>(column - 1);
    line.put(c, line.characters[c], kBright);
  }
  return line;
}

std::string textOf(const Scrollback& scrollback, size_t index, int columns) {
  std::string text;
  for (int c = 1; c <= columns; ++c) text += static_cast<char>(scrollback.cell(index, c).character);
  return text;
}

TEST(ScrollbackTest, RowsAreKeptOldestFirstWithTheirCharactersAndColours) {
  Scrollback scrollback;
  EXPECT_EQ(scrollback.size(), 0u);
  // Columns 1 and 80 are the ends of the row; 8 and 9 lie on both sides of a group of eight.
  scrollback.keep(rowOf("first", {1, 8, 9, 80}));
  scrollback.keep(rowOf(std::string(80, '\xdb')));
  ASSERT_EQ(scrollback.size(), 2u);
  EXPECT_EQ(textOf(scrollback, 0, 6), "first ");
  EXPECT_EQ(textOf(scrollback, 1, 80), std::string(80, '\xdb'));
  for (int c = 1; c <= 80; ++c) {
    const bool bright = c == 1 || c == 8 || c == 9 || c == 80;
    EXPECT_EQ(scrollback.cell(0, c).colour, bright ? kBright : kNormal) << c;
    EXPECT_EQ(scrollback.cell(1, c).colour, kNormal) << c;
  }
}

TEST(ScrollbackTest, BeyondItsCapacityTheOldestRowsAreForgotten) {
  Scrollback scrollback;
  const size_t total = Scrollback::kCapacity + 2'500;
  for (size_t i = 0; i < total; ++i) scrollback.keep(rowOf(std::to_string(i)));
  ASSERT_EQ(scrollback.size(), Scrollback::kCapacity);
  // Rows are numbered from 0, so losing the oldest 2500 leaves "2500" in front.
  EXPECT_EQ(textOf(scrollback, 0, 4), "2500");
  EXPECT_EQ(textOf(scrollback, Scrollback::kCapacity - 1, 6), std::to_string(total - 1));
}

TEST(ScrollbackTest, TheScreenKeepsEachRowThatScrollsOffItsTop) {
  ScreenModel screen;
  Scrollback scrollback;
  screen.keepScrolledRowsIn(&scrollback);
  for (int i = 1; i <= 27; ++i) {
    screen.setColour(i % 2 == 0 ? kBright : kNormal);
    screen.print("row " + std::to_string(i));
    screen.endLine();
  }
  // Rows 1 to 3 have gone up; the cursor stands on the empty row 25.
  ASSERT_EQ(scrollback.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(textOf(scrollback, i, 5), "row " + std::to_string(i + 1));
    // Index i holds row i + 1, so odd indexes are the bright, even-numbered rows.
    EXPECT_EQ(scrollback.cell(i, 1).colour, i % 2 == 1 ? kBright : kNormal);
  }
  EXPECT_EQ(screen.rowText(1), "row 4");
}

}  // namespace
}  // namespace gorven::test
