#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gorven {

// How sure a date is: exactly the day (or month, or year) given, about it, before it or after it.
enum class DateQualifier : uint8_t { kPlain, kAbout, kBefore, kAfter };

// A date of a family store: the fields that sorting and the years of life need, and, for a date the
// fields do not say whole (a range, a phrase, another calendar), the source's own texts. A source that has
// no date gives the default value.
struct Date {
  int year = 0;   // 0: no year, and so no date unless the source gives a text of its own
  int month = 0;  // 1 to 12; 0: none
  int day = 0;    // 1 to 31; 0: none
  DateQualifier qualifier = DateQualifier::kPlain;
  int secondYear = 0;  // the second year of a dual date, written whole (1751 of 1750/1751); 0: none
  // The text the charts show where the fields have no form of it; empty where they have.
  std::string text;
  // The GEDCOM value the source holds, written as it is; empty where the fields say it.
  std::string gedcomValue;

  // False for no date at all.
  bool isKnown() const { return year != 0 || !text.empty(); }
};

// The text the charts show for a date, for instance " 5 Jan 1850", " Abt  1850", " 12 Feb 1750/1751",
// " 5 1850" (a day without its month): the qualifier (" Bef ", " Abt ", " Aft "), the day after a blank,
// the month after a blank, the year after a blank, the second year after "/"; or the source's own text.
// Empty for no date.
std::string dateText(const Date& date);
// The same into `text`, replacing what it held; no text of its own is made on the way.
void dateText(const Date& date, std::string& text);

// A date's text as lists and phrases write it: each run of blanks one blank, none at either end ("Abt
// 1850").
std::string singleBlanks(std::string_view dateText);

}  // namespace gorven
