/*
 * Supplies the console's default key and line reads and two printing helpers, all built on its
 * virtual methods.
 */
#include "platform/terminal/console.h"

namespace gorven {

char Console::waitForKey(std::string_view keySet) {
  for (;;) {
    const std::string key = readKey();
    // Cursor and function keys give two characters, so the size test drops them.
    if (key.size() == 1 && keySet.find(key[0]) != std::string_view::npos) return key[0];
  }
}

std::string Console::readLineWithCompletion(const LineCompletion& /*complete*/) { return readLine(); }

void printAt(Console& console, int column, std::string_view text) {
  if (console.column() > column) console.endLine();
  console.moveTo(console.row(), column);
  console.print(text);
}

void printIn(Console& console, Colour colour, std::string_view text) {
  console.setColour(colour);
  console.print(text);
}

}  // namespace gorven
