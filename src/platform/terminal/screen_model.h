#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/terminal/console.h"
#include "platform/terminal/screen_row.h"

namespace gorven {

class Scrollback;

// The contents of an 80x25 screen and its cursor, with the wrap and scroll rules of the console. Both the
// terminal console and the tests' in-memory console keep one; the terminal console only draws it.
class ScreenModel {
 public:
  ScreenModel() { clear(); }

  void clear();
  void moveTo(int row, int column);
  int row() const { return row_; }
  int column() const { return column_; }
  void setColour(Colour colour) { colour_ = colour; }
  Colour colour() const { return colour_; }
  void print(std::string_view text);
  void endLine();

  ScreenCell cell(int row, int column) const { return line(row).cell(static_cast<size_t>(column - 1)); }
  // The row's characters as UTF-8, trailing blanks removed.
  std::string rowText(int row) const;
  // The row's colours as one character per column: '7' normal, 'F' bright; trailing blanks of colour 7
  // removed.
  std::string rowColours(int row) const;
  // Every row's text, one line each, trailing empty rows removed.
  std::string dump() const;
  // Counts the rows scrolled off the top since the screen was made; lets a drawer know to redraw.
  uint64_t scrolls() const { return scrolls_; }
  // True when the cursor has stood on row 25 since the screen was last cleared. Anything printed on row
  // 25 and every scroll put it there, so this is also "row 25 has been written to". A 24-row terminal
  // shows rows 2 to 25 from then on.
  bool lastRowReached() const { return lastRowReached_; }
  // From now on each row that scrolls off the top is kept in `scrollback` (null: none is kept).
  void keepScrolledRowsIn(Scrollback* scrollback) { scrollback_ = scrollback; }

 private:
  void scrollUp();
  // Screen row `row` (from 1). The rows are kept as a ring, so that scrolling moves no cells.
  ScreenRow& line(int row) { return lines_[(top_ + row - 1) % Console::kRows]; }
  const ScreenRow& line(int row) const { return lines_[(top_ + row - 1) % Console::kRows]; }

  std::array<ScreenRow, Console::kRows> lines_;
  int top_ = 0;
  int row_ = 1;
  int column_ = 1;
  Colour colour_ = kNormal;
  uint64_t scrolls_ = 0;
  bool lastRowReached_ = false;
  Scrollback* scrollback_ = nullptr;
};

}  // namespace gorven
