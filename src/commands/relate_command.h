#pragma once

#include "commands/command.h"

namespace gorven {

// gorven relate FOLDER A B: how the two are related by blood, exactly, or else through one marriage.
extern const Command kRelateCommand;

}  // namespace gorven
