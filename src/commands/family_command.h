#pragma once

#include "commands/command.h"

namespace gorven {

// gorven family FOLDER --rin RIN [--marriage K] [-o FILE] [--json]: the family group sheet of a couple.
extern const Command kFamilyCommand;

}  // namespace gorven
