#pragma once

#include <string>

#include "db/records.h"

namespace gorven {

// The text of a stored date, for instance " 5 Jan 1850" or " Abt  1850"; empty for no date (year 0 or a
// year above 1991).
std::string formatDate(const PackedDate& date);
// The same into `text`, replacing what it held; no text of its own is made on the way.
void formatDate(const PackedDate& date, std::string& text);

}  // namespace gorven
