#pragma once

#include "commands/command.h"

namespace gorven {

// gorven check FOLDER [--json]: the links of the database that point nowhere, its loops and its name tree.
extern const Command kCheckCommand;

}  // namespace gorven
