#pragma once

#include "commands/command.h"

namespace gorven {

// gorven ahnentafel FOLDER [--base RIN] [--once] [-o FILE] [--print]: the Ahnentafel chart, the bytes of the
// dialogue's AHNENTAF.TXT.
extern const Command kAhnentafelCommand;

}  // namespace gorven
