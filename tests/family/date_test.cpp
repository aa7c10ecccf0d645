/*
 * Checks the wording of dates: each row of one table goes through the dateText that returns a
 * string, the dateText that fills the caller's string, and isKnown.
 */
#include "family/date.h"

#include <gtest/gtest.h>

namespace gorven::test {
namespace {

// A zero month, day or second year leaves its part out of the text: 1850, 0, 0 with kBefore gives
// " Bef  1850".
Date dateOf(int year, int month, int day, DateQualifier qualifier = DateQualifier::kPlain,
            int secondYear = 0) {
  Date date;
  date.year = year;
  date.month = month;
  date.day = day;
  date.qualifier = qualifier;
  date.secondYear = secondYear;
  return date;
}

TEST(DateTextTest, TheFieldsGiveTheChartsFormAndASourcesOwnTextStandsForItself) {
  Date range;
  range.year = 1850;
  range.text = " Bet  1850 and 1860";
  Date phrase;
  phrase.text = " (in the spring)";
  static const struct {
    Date date;
    const char* text;
    bool known;
  } cases[] = {
      {Date{}, "", false},
      {dateOf(1850, 1, 5), " 5 Jan 1850", true},
      {dateOf(1850, 0, 0, DateQualifier::kBefore), " Bef  1850", true},
      {dateOf(1750, 2, 12, DateQualifier::kPlain, 1751), " 12 Feb 1750/1751", true},
      {range, " Bet  1850 and 1860", true},
      {phrase, " (in the spring)", true},
      {dateOf(12000, 12, 31, DateQualifier::kAfter, 12001), " Aft  31 Dec 12000/12001", true},
  };
  // Starts longer than the longest expected text and is reused from row to row, so appending or a
  // leftover tail would fail the comparison.
  std::string text = "room of a longer text before";
  for (const auto& c : cases) {
    EXPECT_EQ(dateText(c.date), c.text);
    dateText(c.date, text);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(c.date.isKnown(), c.known) << c.text;
  }
}

}  // namespace
}  // namespace gorven::test
