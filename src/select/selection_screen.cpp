/*
 * Draws the selection form, reads its answers and writes the search's messages on row 10.
 * askSelectionLines has showFields draw all the prompts first, then goes back to the fields with
 * readField and fills either the RIN or the names. The message functions each move the cursor
 * themselves before they print.
 */
#include "select/selection_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/base/cp437.h"
#include "platform/base/cp437_letters.h"
#include "platform/base/text_to_number.h"

namespace gorven {

namespace {

// The prompts start at column 10 and are 33 characters long, so the answers start at 10 + 33 = 43.
constexpr int kFieldColumn = 43;
constexpr int kRinRow = 3;
constexpr int kSurnameRow = 4;
constexpr int kGivenNameRow = 5;
constexpr int kMessageRow = 10;

// Typed text arrives as UTF-8; names are compared and shown in the database's code page, a letter it lacks
// as the letter it is made of (È as E), which the search then finds without regard to accents.
std::string readField(Console& console, int row) {
  console.moveTo(row, kFieldColumn);
  return utf8ToCp437Letters(console.readLine());
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "Smith" is a name; "12B" holds a digit, so it stays the RIN answer and the name fields are
// skipped.
bool holdsName(std::string_view rinLine) {
  return std::ranges::any_of(rinLine, isNameLetter) && std::ranges::none_of(rinLine, isDigit) &&
         numericValue(rinLine) == 0;
}

void showFields(Console& console, std::string_view heading) {
  console.clear();
  console.moveTo(1, 30);
  printIn(console, kBright, heading);
  console.endLine();
  console.setColour(kNormal);
  console.moveTo(kRinRow, 10);
  console.print("1> RIN if known, else [ENTER]  : ");
  console.endLine();
  // This prompt and the next get rows 4 and 5 from endLine, so kSurnameRow and kGivenNameRow must
  // follow on from kRinRow.
  printAt(console, 10, "2> Last NAME if RIN unknown    : ");
  console.endLine();
  printAt(console, 10, "3> First NAME                  : ");
}

}  // namespace

SelectionLines askSelectionLines(Console& console, std::string_view heading) {
  showFields(console, heading);
  SelectionLines lines;
  console.setColour(kBright);
  lines.rin = readField(console, kRinRow);
  if (holdsName(lines.rin)) {
    // Leaves the RIN empty, as if Enter had been pressed there, so that the caller searches by
    // name.
    lines.surname = std::exchange(lines.rin, std::string());
    console.moveTo(kSurnameRow, kFieldColumn);
    console.print(lines.surname);
    lines.givenName = readField(console, kGivenNameRow);
  } else if (lines.rin.empty()) {
    lines.surname = readField(console, kSurnameRow);
    lines.givenName = readField(console, kGivenNameRow);
  }
  console.setColour(kNormal);
  return lines;
}

void showSearching(Console& console) {
  console.moveTo(kMessageRow, 30);
  printIn(console, kBright, "** SEARCHING **");
  console.setColour(kNormal);
}

void blankMessageRow(Console& console, int column) {
  console.moveTo(kMessageRow, column);
  console.print(std::string(40, ' '));
  console.endLine();
}

void showNotFound(Console& console, std::string_view surname, std::string_view givenName) {
  blankMessageRow(console, 24);
  // blankMessageRow ended the line, so the cursor must be brought back to the message row.
  console.moveTo(kMessageRow, 24);
  console.print(surname);
  console.print(", ");
  console.print(givenName);
  console.print(" not found.");
  console.endLine();
}

}  // namespace gorven
