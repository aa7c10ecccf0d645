#include "platform/base/stamp_time.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

namespace gorven {
namespace {

CalendarTime calendarTimeOf(const std::tm& fields) {
  return CalendarTime{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                      fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

// The last year a date of four digits holds.
constexpr int kLastYear = 9999;

// The moment of `seconds` since 1970 in UTC; false when they are not digits alone or lie beyond the year
// 9999.
bool utcTimeOf(std::string_view seconds, CalendarTime* time) {
  std::time_t since = 0;
  const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), since);
  if (error != std::errc() || end != seconds.data() + seconds.size() || since < 0) return false;
  std::tm fields{};
  if (gmtime_r(&since, &fields) == nullptr || fields.tm_year + 1900 > kLastYear) return false;
  *time = calendarTimeOf(fields);
  return true;
}

}  // namespace

Status stampTime(CalendarTime* time) {
  const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
  if (fixed != nullptr && *fixed != '\0') {
    if (utcTimeOf(fixed, time)) return Status::OK();
    return Status::IoError(std::string("SOURCE_DATE_EPOCH is '") + fixed +
                           "', not a number of seconds since 1970");
  }
  const std::time_t now = std::time(nullptr);
  std::tm fields{};
  localtime_r(&now, &fields);
  *time = calendarTimeOf(fields);
  return Status::OK();
}

}  // namespace gorven
