#pragma once

#include <string>

namespace gorven::bench {

// Writes to `path` a GEDCOM 5.5.1 file in UTF-8 of `people` individuals in a full pedigree: @I1@ is the
// base, the parents of @In@ are @I2n@ and @I(2n+1)@, married in @Fn@. Each has a name of two given names
// and a surname with accented letters, a sex, a birth and a death with dates of several forms and places
// of four levels; each couple a marriage with date and place. Throws when the file cannot be written.
void writeLargeGedcom(const std::string& path, int people);

}  // namespace gorven::bench
