#pragma once

#include <string>
#include <string_view>

#include "platform/terminal/console.h"

namespace gorven {

// The three lines typed on the selection screen, in code page 437. The name lines stay empty when a RIN
// line was typed; a name typed into the RIN field is the surname line, and the RIN line is then empty.
struct SelectionLines {
  std::string rin;
  std::string surname;
  std::string givenName;
};

// Clears the screen, shows `heading` and the three fields, and reads the RIN line, then, when it is empty,
// the surname and given-name lines. A RIN line that holds a name (a letter, no digit, and no number
// that the numeric conversion reads, as it reads &HFF) is taken as the surname: it is shown in the surname
// field too, and the given name is read in its field.
SelectionLines askSelectionLines(Console& console, std::string_view heading);

// The texts the search writes on row 10 of the screen while it runs and when it ends.

// "** SEARCHING **" in bright white at row 10, column 30; the console is left in the normal colour.
void showSearching(Console& console);

// Writes 40 blanks on row 10 from `column` and ends the line.
void blankMessageRow(Console& console, int column);

// The not-found line: the surname and given name as shown, then " not found.".
void showNotFound(Console& console, std::string_view surname, std::string_view givenName);

}  // namespace gorven
