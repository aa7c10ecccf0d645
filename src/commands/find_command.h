#pragma once

#include "commands/command.h"

namespace gorven {

// gorven find FOLDER NAME [--json]: everyone the name search offers for NAME, one line each.
extern const Command kFindCommand;

}  // namespace gorven
