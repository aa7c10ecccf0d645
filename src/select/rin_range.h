#pragma once

#include "platform/console.h"

namespace gorven {

// The notice for a typed RIN above the highest RIN, shown until any key is pressed; the screen is then
// cleared.
void showRinOutOfRange(Console& console, double highestRin);

}  // namespace gorven
