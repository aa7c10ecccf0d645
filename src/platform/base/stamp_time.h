#pragma once

#include "platform/base/status.h"

namespace gorven {

// A moment as the calendar and the clock show it.
struct CalendarTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The moment a file the program writes is stamped with: now, in local time. When SOURCE_DATE_EPOCH is set
// (as tools that build reproducibly set it), the moment it names instead, in seconds since 1970, in UTC,
// so that the same input gives the same bytes on any day and in any time zone; set but empty, it counts as
// not set. A value other than digits, or one beyond the year 9999, is a failure that names it.
Status stampTime(CalendarTime* time);

}  // namespace gorven
