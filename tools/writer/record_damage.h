#pragma once

#include <string_view>

#include "platform/base/status.h"
#include "tools/writer/family_writer.h"

namespace gorven::writer {

// The damage a description's line "damage <file> <number> <field>=<value>" does. <file> is indiv, marr or
// name, and <number> the RIN, couple or link whose record is damaged (0 the header). The fields:
//   indiv: surname, given, given2, bplace, dplace (name links; a place's first piece), marriage, parents
//          (marriage links), sex (one character); highest (the header's highest RIN: a text of up to 10
//          characters)
//   marr:  husband, wife (RINs), place (a name link, the first piece)
//   name:  lower, higher (the tree's links), text (the stored text, filled out with blanks)
// A link or RIN is any 16-bit value, negative ones and values beyond every file included.
Status parseDamage(std::string_view file, std::string_view number, std::string_view field,
                   std::string_view value, FieldDamage* damage);

}  // namespace gorven::writer
