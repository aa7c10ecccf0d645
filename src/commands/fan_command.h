#pragma once

#include "commands/command.h"

namespace gorven {

// gorven fan FOLDER [--base RIN] [--generations N] -o FILE: the fan chart of the base individual's
// ancestors as a PDF, SVG or PNG.
extern const Command kFanCommand;

}  // namespace gorven
