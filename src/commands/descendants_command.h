#pragma once

#include "commands/command.h"
#include "descendants/descendancy.h"

namespace gorven {

// gorven descendants FOLDER --base WHO [--generations N] [--numbering register|daboville|henry]
// [-o FILE] [--print] [--json]: every descendant of the base, generation by generation.
extern const Command kDescendantsCommand;

// Says each loop of the descendancy's records on standard error; the status of the report or the tree
// that was written whole: 65 when there is a loop, otherwise 0.
int tellLoops(const CommandContext& context, const Descendancy& descendancy);

}  // namespace gorven
