#pragma once

#include "commands/command.h"

namespace gorven {

// gorven summary FOLDER [--base RIN] [--json]: what the ancestor index of the base individual holds, counted.
extern const Command kSummaryCommand;

}  // namespace gorven
