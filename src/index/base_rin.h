#pragma once

#include "platform/console.h"

namespace gorven {

// Asks for the RIN of the base individual: two line ends, then at column 15 "Enter base RIN  <ENTER> IF 1 : "
// with "RIN" bright, and a line read right behind it. An empty line gives 1, any other text its numeric
// value as a single-precision float. The value is not checked against the database.
float askBaseRin(Console& console);

}  // namespace gorven
