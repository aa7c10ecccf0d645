#pragma once

#include <string>

namespace gorven {

// How the console's 80x25 screen is shown on a terminal of some size.

// The smallest terminal that shows the screen: 80 columns and 24 rows, the classic size, and what a
// 25-row tmux window leaves beside its status line.
inline constexpr int kMinimumRows = 24;
inline constexpr int kMinimumColumns = 80;

enum class Fit {
  kTooSmall,  // the terminal shows a notice of the size it needs instead of the screen
  kViewport,  // 24 rows: a view of 24 of the screen's 25 rows
  kWhole,     // 25 rows or more: the whole screen at the top left
};

Fit fitOf(int rows, int columns);

// The first screen row a terminal of `rows` rows shows. A 24-row view follows the cursor: it shows rows 1
// to 24 while the cursor has not stood on row 25 since the screen was cleared, and rows 2 to 25 once it
// has (see ScreenModel::lastRowReached). A screen that never reaches row 25 is seen as a 25-row terminal
// shows it, and a scrolling screen shows its newest rows. 1 on a terminal of 25 rows or more.
int firstShownRow(int rows, bool lastRowReached);

// The one-line notice shown instead of the screen on a terminal of `rows` x `columns` that is too small,
// sizes written as columns x rows: "GORVEN needs at least 80x24; this window is 60x20".
std::string sizeNotice(int rows, int columns);

}  // namespace gorven
