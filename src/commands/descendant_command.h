#pragma once

#include "commands/command.h"

namespace gorven {

// gorven descendant FOLDER --ancestor WHO --descendant WHO [--base RIN] [--title TEXT] [-o FILE] [--print]:
// the descendant chart, the bytes of the dialogue's descdat.txt.
extern const Command kDescendantCommand;

}  // namespace gorven
