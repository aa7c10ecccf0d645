#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "tools/writer/family_writer.h"

namespace gorven::writer {

// The values of a family description's settings.

// A whole decimal number and nothing else.
bool parseWholeNumber(std::string_view text, int* value);

// "Ulm|Württemberg|Germany": up to three pieces, any of them empty.
Status parsePlace(std::string_view text, std::array<std::string, 3>* place);

// Reads a date as a description writes it: an optional qualifier (Bef, Abt, Aft), an optional day, an
// optional month (Jan to Dec) and a year, which may be a dual year written in full ("1750/1751"). For
// example "Abt 5 Jan 1850", "Mar 1900", "5 1850" (a day without a month), "12 Feb 1750/1751".
Status parseDate(std::string_view text, FamilyDate* date);

}  // namespace gorven::writer
