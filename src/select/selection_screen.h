#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace gorven {

// The three lines typed on the selection screen, in code page 437. The name lines stay empty when a RIN
// line was typed.
struct SelectionLines {
  std::string rin;
  std::string surname;
  std::string givenName;
};

// Clears the screen, shows `heading` and the three fields, and reads the RIN line, then, when it is empty,
// the surname and given-name lines.
SelectionLines askSelectionLines(Console& console, std::string_view heading);

}  // namespace gorven
