/*
 * Shows the question and the waiting screens of an index build on fixed rows of the console. The
 * building screen leaves the cursor where the progress marks begin, and the marks then go round
 * within their block of rows. The sorting screen blanks that same block, so the row limits are
 * shared by all of them.
 */
#include "dialogue/index_screens.h"

#include <algorithm>
#include <string>

#include "platform/base/number_to_text.h"
#include "platform/base/text_to_number.h"
#include "ui/prompts.h"

namespace gorven {

namespace {

constexpr int kFirstProgressRow = 4;
constexpr int kLastProgressRow = 22;

// The row the next character printed lands on: a cursor just past column 80 stands for the next row.
int rowOfNextCharacter(const Console& console) {
  return console.column() > Console::kColumns ? console.row() + 1 : console.row();
}

}  // namespace

Rin askBaseRin(Console& console, double highestRin) {
  console.endLine();
  console.endLine();
  const int row = console.row();
  for (;;) {
    printAt(console, 15, "");
    printKeyedQuestion(console, {"Enter base ", "RIN", "  <ENTER> IF 1 : "});
    const std::string answer = console.readLine();
    // The default of 1 goes through the same range check as a typed number.
    const Rin rin = answer.empty() ? Rin(1) : rinOfText(answer);
    if (rin.value() >= 1 && rin.value() <= highestRin) return rin;
    showRinOutOfRange(console, plainNumber(highestRin));
    console.moveTo(row, 1);
  }
}

void showIndexBuildingScreen(Console& console) {
  console.setColour(kNormal);
  console.clear();
  printAt(console, 30, "***** STANDBY *****");
  console.moveTo(3, 1);
  printAt(console, 30, "Creating Index File");
  console.moveTo(kFirstProgressRow, 1);
}

// Prints the waiting marks in runs, each ending at the latest where the block is full. With 25
// waiting and the cursor at row 22, column 71, room is 0 * 80 + 81 - 71 = 10; after those 10 the
// next row would be 23, so the mark turns and the other 15 start at row 4.
void ProgressMarks::printWaiting() {
  while (waiting_ > 0) {
    int row = rowOfNextCharacter(console_);
    if (row == kLastProgressRow + 1) {
      mark_ = mark_ == '.' ? '+' : '.';
      console_.moveTo(kFirstProgressRow, 1);
      row = kFirstProgressRow;
    }
    // The marks that fit before the character turns: the rest of this row and the rows below it.
    const int column = row == console_.row() ? console_.column() : 1;
    const int room = (kLastProgressRow - row) * Console::kColumns + Console::kColumns + 1 - column;
    const int count = std::min(waiting_, room);
    console_.print(std::string(static_cast<size_t>(count), mark_));
    waiting_ -= count;
  }
}

void showIndexLimited(Console& console, uint64_t bound) {
  console.moveTo(kLastProgressRow + 1, 1);
  printAt(console, 15, "Index limited to " + std::to_string(bound) + " entries.");
}

void showSortingScreen(Console& console) {
  console.setColour(kNormal);
  console.moveTo(kFirstProgressRow, 1);
  const std::string blankRow(Console::kColumns, ' ');
  // Each blank row fills all 80 columns, so the next one starts on the row below without a line
  // end.
  for (int row = kFirstProgressRow; row <= kLastProgressRow; ++row) console.print(blankRow);
  // The text begins with a blank, so its asterisks start at column 30, as on the building screen.
  console.moveTo(6, 29);
  console.print(" ***** STANDBY *****");
  console.endLine();
  printAt(console, 30, "Sorting Index File");
  console.endLine();
}

void showSortComplete(Console& console) {
  console.endLine();
  printAt(console, 33, "Sort Complete");
  console.endLine();
}

void showPathsBeyondLargestNumber(Console& console, uint64_t paths) {
  const std::string line = groupedCount(paths) + (paths == 1 ? " path goes" : " paths go") +
                           " beyond generation 52 and " + (paths == 1 ? "is" : "are") + " not in the index.";
  console.endLine();
  // Centred by length: a line of 63 characters starts at column (80 - 63) / 2 + 1 = 9.
  printAt(console, (Console::kColumns - static_cast<int>(line.size())) / 2 + 1, line);
  console.endLine();
  console.endLine();
  printAt(console, 28, "Press any key to continue");
  console.readKey();
}

}  // namespace gorven
