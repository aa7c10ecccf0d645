/*
 * Decides how the fixed screen fits a terminal, which of its rows comes first, and what to say
 * when the terminal is too small.
 */
#include "platform/terminal/viewport.h"

#include "platform/terminal/console.h"

namespace gorven {

Fit fitOf(int rows, int columns) {
  if (rows < kMinimumRows || columns < kMinimumColumns) return Fit::kTooSmall;
  return rows < Console::kRows ? Fit::kViewport : Fit::kWhole;
}

int firstShownRow(int rows, bool lastRowReached) {
  // On 24 rows, 25 - 24 + 1 makes row 2 the first.
  return rows < Console::kRows && lastRowReached ? Console::kRows - rows + 1 : 1;
}

std::string sizeNotice(int rows, int columns) {
  return "GORVEN needs at least " + std::to_string(kMinimumColumns) + "x" + std::to_string(kMinimumRows) +
         "; this window is " + std::to_string(columns) + "x" + std::to_string(rows);
}

}  // namespace gorven
