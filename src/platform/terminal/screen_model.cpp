/*
 * Holds a screen's characters, colours and cursor in memory. Printing fills the cursor's row and
 * ends it when more text follows; ending the last row scrolls, which hands the top row to the
 * scrollback, if one is set, and turns the ring by one. The text and colour readers go through the
 * same ring and change nothing.
 */
#include "platform/terminal/screen_model.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/cp437.h"
#include "platform/terminal/scrollback.h"

namespace gorven {

// The cleared rows do not go to the scrollback; the colour and the scroll count stay as they were.
void ScreenModel::clear() {
  for (ScreenRow& each : lines_) each.blank();
  top_ = 0;
  row_ = 1;
  column_ = 1;
  lastRowReached_ = false;
}

void ScreenModel::moveTo(int row, int column) {
  row_ = std::clamp(row, 1, Console::kRows);
  column_ = std::clamp(column, 1, Console::kColumns);
  if (row_ == Console::kRows) lastRowReached_ = true;
}

// The cursor may stand just past column 80 after a full row; the next character then wraps. This keeps a
// row of exactly 80 characters followed by a line end from leaving an empty row.
// Each piece that fits the row is copied whole.
void ScreenModel::print(std::string_view text) {
  while (!text.empty()) {
    if (column_ > Console::kColumns) endLine();
    // Looked up after the wrap, as a scroll there changes which stored row this is.
    ScreenRow& cells = line(row_);
    const auto start = static_cast<size_t>(column_ - 1);
    // From column 78, five characters go as three here and two on the next row.
    const size_t count = std::min(text.size(), Console::kColumns - start);
    std::memcpy(cells.characters.data() + start, text.data(), count);
    cells.paint(start, count, colour_);
    column_ += static_cast<int>(count);
    text.remove_prefix(count);
  }
}

void ScreenModel::endLine() {
  column_ = 1;
  if (row_ == Console::kRows) {
    scrollUp();
  } else {
    ++row_;
  }
  if (row_ == Console::kRows) lastRowReached_ = true;
}

void ScreenModel::scrollUp() {
  // Kept before it is blanked, for the same storage becomes the new row 25: with top_ going from 0
  // to 1, that is lines_[0].
  if (scrollback_ != nullptr) scrollback_->keep(lines_[top_]);
  lines_[top_].blank();
  top_ = (top_ + 1) % Console::kRows;
  ++scrolls_;
}

std::string ScreenModel::rowText(int row) const {
  const ScreenRow& cells = line(row);
  size_t end = Console::kColumns;
  while (end > 0 && cells.characters[end - 1] == ' ') --end;
  std::string text;
  for (size_t c = 0; c < end; ++c) appendUtf8(text, cp437ToUnicode(cells.characters[c]));
  return text;
}

std::string ScreenModel::rowColours(int row) const {
  const ScreenRow& cells = line(row);
  std::string colours;
  for (size_t c = 0; c < Console::kColumns; ++c) colours += cells.cell(c).colour == kBright ? 'F' : '7';
  // A bright blank at the end stays, though rowText drops it.
  size_t end = colours.size();
  while (end > 0 && colours[end - 1] == '7' && cells.characters[end - 1] == ' ') --end;
  colours.resize(end);
  return colours;
}

std::string ScreenModel::dump() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= Console::kRows; ++r) rows.push_back(rowText(r));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const auto& line : rows) text += line + "\n";
  return text;
}

}  // namespace gorven
