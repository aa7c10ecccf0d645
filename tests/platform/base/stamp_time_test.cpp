/*
 * Checks that stampTime takes its moment from SOURCE_DATE_EPOCH, in UTC, when that holds a plain
 * count of seconds, and from the clock in local time otherwise. The variable is set through an
 * object that lives for one round of a loop, so it has to be made before stampTime is called in
 * that round.
 */
#include "platform/base/stamp_time.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "tests/support/environment_variable.h"

namespace gorven::test {
namespace {

std::string textOf(const CalendarTime& t) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

TEST(StampTimeTest, SourceDateEpochFixesTheMomentInUtc) {
  static const struct {
    const char* seconds;
    const char* moment;
  } cases[] = {
      {"0", "1970-01-01 00:00:00"},
      {"1741168807", "2025-03-05 10:00:07"},
      {"951782400", "2000-02-29 00:00:00"},
      {"253402300799", "9999-12-31 23:59:59"},
  };
  for (const auto& c : cases) {
    const EnvironmentVariable fixed("SOURCE_DATE_EPOCH", c.seconds);
    CalendarTime time;
    ASSERT_TRUE(stampTime(&time).ok()) << c.seconds;
    EXPECT_EQ(textOf(time), c.moment) << c.seconds;
  }
}

TEST(StampTimeTest, ASourceDateEpochOtherThanSecondsIsAFailureThatNamesIt) {
  // 253402300800 is one second past the last moment of year 9999, which the test above accepts,
  // and the twenty nines do not fit in 64 bits.
  for (const char* wrong : {"abc", "-5", "+5", " 12", "12x", "1.5", "253402300800", "99999999999999999999"}) {
    const EnvironmentVariable fixed("SOURCE_DATE_EPOCH", wrong);
    CalendarTime time;
    const Status status = stampTime(&time);
    EXPECT_FALSE(status.ok()) << wrong;
    EXPECT_EQ(status.message(),
              "SOURCE_DATE_EPOCH is '" + std::string(wrong) + "', not a number of seconds since 1970");
  }
}

// Without SOURCE_DATE_EPOCH, or with it empty, the moment is now as the local calendar shows it.
TEST(StampTimeTest, WithoutSourceDateEpochTheMomentIsNow) {
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    const EnvironmentVariable fixed("SOURCE_DATE_EPOCH", unset);
    const std::time_t before = std::time(nullptr);
    CalendarTime time;
    ASSERT_TRUE(stampTime(&time).ok());
    std::tm fields{};
    fields.tm_year = time.year - 1900;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // A negative tm_isdst lets mktime work out itself whether summer time holds.
    fields.tm_isdst = -1;
    const std::time_t stamped = std::mktime(&fields);
    // The clock may tick during the test, so the moment is held between two readings.
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, std::time(nullptr));
  }
}

}  // namespace
}  // namespace gorven::test
