/*
 * Tracks where the cursor would stand after each call and serves keys and typed lines alike from
 * one queue, which both kinds of read take from through next().
 */
#include "tests/support/null_console.h"

#include <algorithm>

namespace gorven::test {

void NullConsole::press(std::string_view keys) {
  for (char key : keys) script_.emplace_back(1, key);
}

void NullConsole::type(std::string line) { script_.push_back(std::move(line)); }

void NullConsole::moveTo(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
}

// Wraps as the screen does: a character past column 80 goes to the next row first.
void NullConsole::print(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // The wrap waits for the next character: 80 characters from column 1 leave the column at 81 on
    // the same row, and the 81st moves on first.
    if (column_ > kColumns) endLine();
    ++column_;
  }
}

void NullConsole::endLine() {
  column_ = 1;
  if (row_ < kRows) ++row_;
}

std::string NullConsole::readKey() { return next(); }

std::string NullConsole::readLine() {
  std::string line = next();
  print(line);
  endLine();
  return line;
}

std::string NullConsole::next() {
  if (script_.empty()) throw InputEnded();
  std::string input = std::move(script_.front());
  script_.pop_front();
  return input;
}

}  // namespace gorven::test
