#include "platform/screen_model.h"

#include <gtest/gtest.h>

namespace gorven {
namespace {

TEST(ScreenModelTest, TheLastRowCountsAsReachedOnceTheCursorStoodThereUntilTheScreenIsCleared) {
  // Each case moves the cursor, prints, ends lines, may clear, and then moves back to row 1.
  static const struct {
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
    screen.moveTo(1, 1);
    EXPECT_EQ(screen.lastRowReached(), c.reached) << c.row << "," << c.column << " " << c.lineEnds;
  }
}

}  // namespace
}  // namespace gorven
