/*
 * Checks where a view over old rows stands after scroll keys, counted in rows back from the live
 * screen. Every move is told how many rows lie above and how tall a page is, and the result stays
 * between 0 and the rows above.
 */
#include "platform/terminal/scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace gorven::test {
namespace {

TEST(ScrollViewTest, ScrollKeysMoveTheViewWithinTheRowsAbove) {
  using enum ScrollKey;
  // A wheel step is 3 rows, so a page up and one step down gives 22 - 3 = 19. Five pages would be
  // 110 but stop at 100.
  static const struct {
    std::vector<ScrollKey> keys;
    size_t back;  // with 100 rows above and pages of 22 rows
  } cases[] = {
      {{kPageUp}, 22},
      {{kPageUp, kPageUp, kPageDown}, 22},
      {{kPageUp, kWheelDown}, 19},
      {{kWheelUp, kWheelUp}, 6},
      {{kHome}, 100},
      {{kHome, kPageUp}, 100},
      {{kHome, kPageDown}, 78},
      {{kPageUp, kPageUp, kPageUp, kPageUp, kPageUp}, 100},
      {{kWheelUp, kPageDown}, 0},
      {{kPageDown}, 0},
      {{kHome, kEnd}, 0},
      {{kWheelUp, kWheelDown, kWheelDown}, 0},
  };
  for (const auto& c : cases) {
    ScrollView view;
    for (ScrollKey key : c.keys) view.move(key, 100, 22);
    EXPECT_EQ(view.back(), c.back) << c.keys.size() << " keys, first " << static_cast<int>(c.keys[0]);
    EXPECT_EQ(view.isLive(), c.back == 0);
  }
}

TEST(ScrollViewTest, WithNothingAboveTheViewStaysLive) {
  ScrollView view;
  for (ScrollKey key : {ScrollKey::kPageUp, ScrollKey::kHome, ScrollKey::kWheelUp}) {
    view.move(key, 0, 22);
    EXPECT_TRUE(view.isLive());
  }
}

TEST(ScrollViewTest, FewerRowsAboveBringTheViewNearer) {
  ScrollView view;
  view.move(ScrollKey::kHome, 100, 22);
  // The view stood at 100, so a limit of 40 must pull it back to 40.
  view.limit(40);
  EXPECT_EQ(view.back(), 40u);
  view.returnToLive();
  EXPECT_TRUE(view.isLive());
}

TEST(ScrollViewTest, TheStatusSaysHowFarBackAndThatEndReturnsWithinOneRow) {
  EXPECT_EQ(scrollStatus(1), " Scrolled back 1 row.  PgUp PgDn Home wheel: scroll.  End: live screen ");
  EXPECT_EQ(scrollStatus(23), " Scrolled back 23 rows.  PgUp PgDn Home wheel: scroll.  End: live screen ");
  // The line has to fit one row of 80 columns even with a six-digit count.
  EXPECT_LE(scrollStatus(100'024).size(), 80u);
}

}  // namespace
}  // namespace gorven::test
