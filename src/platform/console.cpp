/*
 * Places text on a Console by column or colour.
 */
#include "platform/console.h"

namespace gorven {

void printAt(Console& console, int column, std::string_view text) {
  // Already past the column, the line is ended first, so the text does not overprint it.
  if (console.column() > column) console.endLine();
  console.moveTo(console.row(), column);
  console.print(text);
}

// The colour stays set afterwards.
void printIn(Console& console, Colour colour, std::string_view text) {
  console.setColour(colour);
  console.print(text);
}

}  // namespace gorven
