/*
 * Writes the progress and the outcome of a search on one shared row, so each text has to deal with
 * what the last one left.
 */
#include "select/search_messages.h"

#include <string>

namespace gorven {

namespace {
constexpr int kMessageRow = 10;
}  // namespace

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
  // A short name would not cover the searching text, which starts at column 30.
  blankMessageRow(console, 24);
  console.moveTo(kMessageRow, 24);
  console.print(surname);
  console.print(", ");
  console.print(givenName);
  console.print(" not found.");
  console.endLine();
}

}  // namespace gorven
