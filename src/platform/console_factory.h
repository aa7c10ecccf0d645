#pragma once

#include <memory>

#include "platform/console.h"

namespace gorven {

// The terminal console when standard input is a terminal, the script console otherwise. Either way a
// kill signal removes the files registered for an abnormal end. Null when the terminal cannot be used
// (too small, or of an unknown type); the reason is on standard error then.
std::unique_ptr<Console> makeConsole();

}  // namespace gorven
