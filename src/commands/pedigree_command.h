#pragma once

#include "commands/command.h"

namespace gorven {

// gorven pedigree FOLDER [--base RIN] [--generations N] -o FILE: the pedigree charts of the base
// individual's ancestors as a PDF or SVG.
extern const Command kPedigreeCommand;

}  // namespace gorven
