#pragma once

#include <cstdint>

#include "family/rin.h"
#include "platform/terminal/console.h"

namespace gorven {

// The dialogue of an index build: its question and its waiting screens.

// Asks for the RIN of the base individual: two line ends, then at column 15 "Enter base RIN  <ENTER> IF 1 : "
// with "RIN" bright, and a line read right behind it. An empty line gives 1, any other text its numeric
// value as a RIN (a text with no number gives 0). A RIN below 1 or above `highestRin`
// names nobody: it gets the RIN-out-of-range notice, and the question is asked again on the cleared
// screen, on the row where it first stood.
Rin askBaseRin(Console& console, double highestRin);

// The waiting screen of the walk: "***** STANDBY *****" on row 1, "Creating Index File" on row 3, and the
// cursor at row 4, column 1, where the progress characters begin.
void showIndexBuildingScreen(Console& console);

// The progress characters of the walk, one per entry, filling rows 4 to 22 with "." and then again with
// "+", and so on; a character that would stand on row 23 turns the character and goes back to row 4.
class ProgressMarks {
 public:
  explicit ProgressMarks(Console& console) : console_(console) {}
  // One more entry. Its mark may wait until a row's worth of them have come, which are then printed at
  // once: the screen shows the same, and millions of entries cost a console call a row, not one each.
  void add() {
    if (++waiting_ == kMarksAtOnce) printWaiting();
  }
  // Prints the marks still waiting.
  void finish() { printWaiting(); }

 private:
  static constexpr int kMarksAtOnce = Console::kColumns;

  void printWaiting();

  Console& console_;
  char mark_ = '.';
  int waiting_ = 0;
};

// The line below the progress rows that tells the walk stopped at `bound` entries.
void showIndexLimited(Console& console, uint64_t bound);

// Blanks rows 4 to 22 and shows " ***** STANDBY *****" on row 6 and "Sorting Index File" on row 7, so that
// the banner of the building screen stays visible above.
void showSortingScreen(Console& console);
// An empty line, then "Sort Complete" at column 33.
void showSortComplete(Console& console);

// After the build, when the walk cut `paths` paths at 2^52: an empty line, centred "230,805 paths go
// beyond generation 52 and are not in the index.", an empty line, and "Press any key to continue" at
// column 28, until a key is pressed. The next screen clears this one.
void showPathsBeyondLargestNumber(Console& console, uint64_t paths);

}  // namespace gorven
