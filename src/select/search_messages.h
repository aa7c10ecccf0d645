#pragma once

#include <string_view>

#include "platform/console.h"

namespace gorven {

// The texts the search writes on row 10 of the screen while it runs and when it ends.

// "** SEARCHING **" in bright white at row 10, column 30; the console is left in the normal colour.
void showSearching(Console& console);

// Writes 40 blanks on row 10 from `column` and ends the line.
void blankMessageRow(Console& console, int column);

// The not-found line: the surname and given name as shown, then " not found.".
void showNotFound(Console& console, std::string_view surname, std::string_view givenName);

}  // namespace gorven
