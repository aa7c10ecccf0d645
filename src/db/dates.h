#pragma once

#include <string>
#include <string_view>

#include "db/records.h"
#include "family/date.h"

namespace gorven {

// The fields of a stored date. Qualifier 0 is before, 1 about, 2 a plain date, 3 after; an offset above 0
// makes a dual year, the second year being year + offset.
struct DateFields {
  int year = 0;
  int month = 0;  // 1 to 12; 0 and 13 to 31 name no month
  int day = 0;    // 0: no day
  int qualifier = 2;
  int offset = 0;
};
DateFields decodeDate(const PackedDate& date);
// The stored bytes of `fields`. REQUIRES: each field within its width (year below 4096, month and day
// below 32, qualifier below 4, offset below 256).
PackedDate encodeDate(const DateFields& fields);
// False for no date: year 0. Every other year, 1 to 4095, is a year.
bool isShownDate(const DateFields& fields);

// The date of the store from a stored date: the default Date for no date (year 0), months 13 to 31 as no
// month, the dual year's second year whole.
Date dateOf(const PackedDate& date);

// The text of a stored date, for instance " 5 Jan 1850" or " Abt  1850"; empty for no date (year 0).
std::string formatDate(const PackedDate& date);
// The same into `text`, replacing what it held; no text of its own is made on the way.
void formatDate(const PackedDate& date, std::string& text);

}  // namespace gorven
