#include "gedcom_source/gedcom_dates.h"

#include <gtest/gtest.h>

namespace gorven::test {
namespace {

TEST(GedcomDatesTest, EachFormIsShownAsTheChartsShowDates) {
  static const struct {
    const char* value;
    const char* phrase;
    const char* text;
  } kCases[] = {
      // The forms a PAF date has, exactly as the charts show a PAF date.
      {"5 JAN 1850", "", " 5 Jan 1850"},
      {"ABT 1850", "", " Abt  1850"},
      {"bef mar 1900", "", " Bef  Mar 1900"},
      {"AFT 1 DEC 1800", "", " Aft  1 Dec 1800"},
      {"12 FEB 1750/51", "", " 12 Feb 1750/1751"},
      {"1699/00", "", " 1699/1700"},
      {"@#DGREGORIAN@ 5 JAN 1850", "", " 5 Jan 1850"},
      {"  5   JAN  1850 ", "", " 5 Jan 1850"},
      // What GORVEN's export writes for what GEDCOM cannot: the phrase is the chart's text.
      {"INT 12 FEB 1750 (12 Feb 1750/1760)", "", " 12 Feb 1750/1760"},
      {"INT 1845 (Abt 21 1845)", "", " Abt  21 1845"},
      // The other forms, in words of the same kind.
      {"CAL 1850", "", " Cal 1850"},
      {"EST 1850", "", " Est 1850"},
      {"BET 1850 AND 5 MAR 1860", "", " Bet 1850 and 5 Mar 1860"},
      {"FROM 1850 TO 1860", "", " From 1850 to 1860"},
      {"FROM 1850", "", " From 1850"},
      {"TO 1860", "", " To 1860"},
      {"@#DJULIAN@ 5 JAN 1750", "", " 5 Jan 1750 (Julian)"},
      {"JULIAN 5 JAN 1750", "", " 5 Jan 1750 (Julian)"},
      {"@#DHEBREW@ 1 TSH 5770", "", " 1 Tsh 5770 (Hebrew)"},
      {"@#DFRENCH R@ 11 VEND 3", "", " 11 Vend 3 (French Republican)"},
      {"44 B.C.", "", " 44 B.C."},
      {"ABT 44 BCE", "", " Abt 44 B.C."},
      {"5000", "", " 5000"},
      {"INT 1850 (as the census says)", "", " 1850 (as the census says)"},
      {"(about the time of the flood)", "", " about the time of the flood"},
      // GEDCOM 7.0's PHRASE, with a date and alone.
      {"1850", "as the census says", " 1850 (as the census says)"},
      {"", "the year of the flood", " the year of the flood"},
      // Outside the grammar: the text as written.
      {"abt. 1850", "", " abt. 1850"},
      {"5 JAN", "", " 5 JAN"},
      {"", "", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(chartDateText(parseGedcomDate(c.value, c.phrase)), c.text) << c.value << " / " << c.phrase;
  }
}

}  // namespace
}  // namespace gorven::test
