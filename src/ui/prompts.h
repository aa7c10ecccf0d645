#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/terminal/console.h"

namespace gorven {

// The console conventions every dialogue shares: questions answered by a key, and the notices that more
// than one dialogue shows.

// Prints a question whose pieces alternate between normal text and highlighted text, beginning with a
// normal piece: {"Press <", "R", ">e-enter or <", "Q", ">uit"}. The console is left in the normal colour.
void printKeyedQuestion(Console& console, std::initializer_list<std::string_view> pieces);

// Waits for a key of `keySet` (pairs of the upper and lower case of one letter, "RrQq") and returns the
// number of its pair: 1 for the first pair, 2 for the second, and so on.
int waitForChoice(Console& console, std::string_view keySet);

// The dialogue of a data folder without data: from column 15 of the next line the keyed question of
// `pieces`, an empty line, then "Press <R>e-enter or <Q>uit". The caller waits for R or Q.
void showReenterOrQuit(Console& console, std::initializer_list<std::string_view> pieces);

// The notice for a typed RIN outside 1 to the highest RIN, which `highestRin` gives as the console writes a
// number; shown until any key is pressed, the screen is then cleared.
void showRinOutOfRange(Console& console, std::string_view highestRin);

}  // namespace gorven
