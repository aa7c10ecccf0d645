#pragma once

#include "commands/command.h"

namespace gorven {

// gorven export FOLDER [-o FILE]: the whole database as GEDCOM 5.5.1.
extern const Command kExportCommand;

}  // namespace gorven
