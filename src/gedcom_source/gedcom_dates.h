#pragma once

#include <string>
#include <string_view>

namespace gorven {

// The calendars a GEDCOM date names by its escape (@#DJULIAN@) or, in GEDCOM 7.0, its first word.
enum class Calendar { kGregorian, kJulian, kHebrew, kFrench, kUnknown };

// One date of a calendar, as far as the file gives it.
struct CalendarDate {
  Calendar calendar = Calendar::kGregorian;
  int day = 0;    // 0: no day
  int month = 0;  // 0: no month; 1 to 12, or 13 in the Hebrew and French calendars
  int year = 0;
  int dualYear = 0;  // the second year of a dual year ("1750/51" gives 1751); 0: none
  bool beforeCommonEra = false;
};

// The forms of a GEDCOM date value.
enum class DateForm {
  kNone,         // no date
  kDate,         // 5 JAN 1850
  kAbout,        // ABT
  kCalculated,   // CAL
  kEstimated,    // EST
  kBefore,       // BEF
  kAfter,        // AFT
  kBetween,      // BET first AND second
  kFrom,         // FROM first
  kTo,           // TO first
  kFromTo,       // FROM first TO second
  kInterpreted,  // INT first (phrase)
  kPhrase,       // (phrase) alone
  kText,         // a value outside the grammar, kept as its text
};

struct GedcomDate {
  DateForm form = DateForm::kNone;
  CalendarDate first;
  CalendarDate second;
  // The phrase of an interpreted date or of a phrase alone, or GEDCOM 7.0's PHRASE of the date; a view
  // of the value or the phrase read.
  std::string_view phrase;
  // The value as read, for kText.
  std::string_view text;
};

// Reads a DATE value by the grammar of GEDCOM 5.5.1 and 7.0, its words in any letter case, and 7.0's
// PHRASE of it (empty when there is none). The date's texts are views of them.
GedcomDate parseGedcomDate(std::string_view value, std::string_view phrase = {});

// The date as a chart shows it, beginning with a blank as every chart date does: a date of the form a
// PAF date has (a day, a month and a year of the Gregorian calendar from year 1 to 4095, a dual year,
// BEF, ABT or AFT) exactly as the chart shows that PAF date (" Abt  1850", " 12 Feb 1750/1751"); an
// interpreted date whose phrase is such a date in the charts' own words ("Abt 21 1845", as GORVEN's
// export writes what GEDCOM cannot) as that date; every other date in words of the same kind
// (" Bet 1850 and 1860", " Est 1850", " 5 Jan 1750 (Julian)", " 1850 (as the census says)"), a phrase
// alone and a value outside the grammar as their text. Empty for no date.
std::string chartDateText(const GedcomDate& date);

}  // namespace gorven
