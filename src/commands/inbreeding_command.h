#pragma once

#include "commands/command.h"

namespace gorven {

// gorven inbreeding FOLDER: the inbreeding coefficient of the base individual, or of everyone.
extern const Command kInbreedingCommand;

}  // namespace gorven
