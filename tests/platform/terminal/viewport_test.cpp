/*
 * Checks how the terminal's size decides what part of the 25-row, 80-column screen is shown, and
 * the notice for a window that is too small.
 */
#include "platform/terminal/viewport.h"

#include <gtest/gtest.h>

namespace gorven::test {
namespace {

TEST(ViewportTest, TheTerminalSizeDecidesHowTheScreenIsShown) {
  static const struct {
    int rows, columns;
    Fit fit;
  } cases[] = {
      {25, 80, Fit::kWhole},    {60, 200, Fit::kWhole},   {24, 80, Fit::kViewport}, {24, 132, Fit::kViewport},
      {23, 80, Fit::kTooSmall}, {25, 79, Fit::kTooSmall}, {24, 79, Fit::kTooSmall}, {0, 0, Fit::kTooSmall},
  };
  for (const auto& c : cases) EXPECT_EQ(fitOf(c.rows, c.columns), c.fit) << c.rows << "x" << c.columns;
}

TEST(ViewportTest, TwentyFourRowsShowTheLastRowOnceItHasBeenReached) {
  static const struct {
    int rows;
    bool lastRowReached;
    int firstRow;
  } cases[] = {{24, false, 1}, {24, true, 2}, {25, false, 1}, {25, true, 1}, {40, true, 1}};
  // With 24 rows one row must stay hidden: rows 1 to 24 are shown until the last is reached, then
  // 2 to 25.
  for (const auto& c : cases) {
    EXPECT_EQ(firstShownRow(c.rows, c.lastRowReached), c.firstRow) << c.rows << " " << c.lastRowReached;
  }
}

TEST(ViewportTest, TheNoticeNamesTheSizeNeededAndTheSizeThereIs) {
  // The arguments are rows, then columns; the notice puts columns first.
  EXPECT_EQ(sizeNotice(20, 60), "GORVEN needs at least 80x24; this window is 60x20");
}

}  // namespace
}  // namespace gorven::test
