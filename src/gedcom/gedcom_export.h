#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "db/database.h"
#include "platform/base/stamp_time.h"

namespace gorven {

// What the header of an export says besides the data: the program's version and the moment of the
// export, which the caller gives (today), so that the same database always gives the same lines for the
// same moment.
struct GedcomHeader {
  std::string version;  // "1.3"
  CalendarTime time;
};

// Takes one line of the export, UTF-8, without its line end.
using GedcomLineSink = std::function<void(std::string_view line)>;

// Writes the whole database as GEDCOM 5.5.1, line by line: the header, every individual (RINs 1 to the
// highest whose records are not empty), every family (marriage links 1 to the last record of marr2.dat
// with a husband or wife, a date, a place or a child), the trailer. A link to nowhere is not written as a
// pointer. Reads only; a failed read ends the export as the read functions end it.
void writeGedcom(const Database& db, const GedcomHeader& header, const GedcomLineSink& sink);

}  // namespace gorven
