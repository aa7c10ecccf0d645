/*
 * Checks the functions that turn stored dates, texts, names and places into GEDCOM values, each
 * with a table of inputs and expected strings. The dates go through the writer's own packing
 * first, so gedcomDate reads bytes laid out as in a database; the texts are converted to code page
 * 437 for the same reason. Each failure message names the row, since one loop runs them all.
 */
#include "gedcom/gedcom_values.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/cp437.h"
#include "tools/writer/record_bytes.h"

namespace gorven::test {
namespace {

// The stored bytes of a date from its fields, as the writer packs them.
PackedDate packed(int year, int month, int day, int qualifier, int offset) {
  // The bytes start at zero and the check is an EXPECT, because an ASSERT cannot stand in a
  // function that returns a value. A date that does not pack fails the test, which then goes on
  // with whatever the bytes hold.
  PackedDate bytes{};
  EXPECT_TRUE(writer::packDate(writer::FamilyDate{year, month, day, qualifier, offset}, &bytes).ok());
  return bytes;
}

// The rows show the qualifiers 0 as BEF, 1 as ABT, 2 as no word and 3 as AFT. An offset of 1 gives
// a double year of which only the last two digits are written, so 1799 + 1 = 1800 becomes
// "1799/00". A larger offset has no such form: 1991 with 255 becomes INT with the phrase "Aft 31
// Dec 1991/2246". A year of 0 gives an empty value whatever the other fields hold.
TEST(GedcomDateTest, StoredDatesGiveTheirGedcomValues) {
  static const struct {
    PackedDate date;
    std::string value;
  } cases[] = {
      {packed(1850, 1, 5, 2, 0), "5 JAN 1850"},
      {packed(1850, 0, 0, 1, 0), "ABT 1850"},
      {packed(1900, 3, 0, 0, 0), "BEF MAR 1900"},
      {packed(1800, 12, 1, 3, 0), "AFT 1 DEC 1800"},
      {packed(850, 0, 0, 2, 0), "850"},
      {packed(1750, 2, 12, 2, 1), "12 FEB 1750/51"},
      {packed(1799, 0, 0, 0, 1), "BEF 1799/00"},
      {packed(1801, 1, 3, 2, 1), "3 JAN 1801/02"},
      {packed(1750, 2, 12, 2, 10), "INT 12 FEB 1750 (12 Feb 1750/1760)"},
      {packed(1991, 12, 31, 3, 255), "INT 31 DEC 1991 (Aft 31 Dec 1991/2246)"},
      {packed(1845, 0, 21, 2, 0), "INT 1845 (21 1845)"},  // a day without a month
      {packed(1845, 0, 21, 1, 1), "INT 1845/46 (Abt 21 1845/1846)"},
      {packed(1850, 13, 2, 2, 0), "INT 1850 (2 1850)"},  // months 13 to 31 name no month
      {packed(1850, 31, 0, 3, 0), "AFT 1850"},
      {packed(1991, 6, 0, 2, 0), "JUN 1991"},
      {packed(1992, 6, 1, 2, 0), "1 JUN 1992"},
      {packed(4095, 0, 0, 3, 1), "AFT 4095/96"},
      {packed(0, 6, 1, 2, 1), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gedcomDate(c.date), c.value) << "bytes " << int{c.date[0]} << " " << int{c.date[1]} << " "
                                           << int{c.date[2]} << " " << int{c.date[3]};
  }
}

TEST(GedcomDateTest, EveryMonthHasItsCapitals) {
  const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  for (int month = 1; month <= 12; ++month) {
    // The array counts from 0 and the months from 1, hence month - 1.
    EXPECT_EQ(gedcomDate(packed(1900, month, 9, 2, 0)), std::string("9 ") + months[month - 1] + " 1900");
  }
}

// Blanks inside a text stay, even two together. Each "@" is doubled on its own, so the three in
// "a@b@@" become six.
TEST(GedcomTextTest, StoredTextsBecomeUtf8WithoutOuterBlanksAndWithDoubledAts) {
  static const struct {
    std::string utf8;  // stored in code page 437
    std::string value;
  } cases[] = {
      {"José", "José"},
      {"  Saint-Évrault ", "Saint-Évrault"},
      {"Mary  Ann", "Mary  Ann"},
      {"a@b@@", "a@@b@@@@"},
      {"@", "@@"},
      {"     ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(gedcomText(utf8ToCp437(c.utf8)), c.value) << c.utf8;
  // The length is given because a string made from the literal "\0" would be empty and would
  // repeat the row above.
  EXPECT_EQ(gedcomText(std::string(1, '\0')), "");  // a record beyond the file
}

// An empty surname leaves "//" after a given name, but a name with no piece at all is empty rather
// than a bare pair of slashes.
TEST(GedcomNameTest, GivenNamesThenTheSurnameBetweenSlashes) {
  static const struct {
    std::string surname, given1, given2, value;
  } cases[] = {
      {"Ambrunner", "Lukas", "Emil", "Lukas Emil /Ambrunner/"},
      {"Ambrunner", "", "Emil", "Emil /Ambrunner/"},
      {"Kell", "", "", "/Kell/"},
      {"", "Anna", "", "Anna //"},
      {"", "", "", ""},
      {"Smith/Jones", "John/Paul x", "", "John Paul x /Smith Jones/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gedcomName(c.surname, c.given1, c.given2), c.value) << c.value;
  }
}

// The position of a piece tells its level, so an empty piece before a filled one keeps its comma:
// England alone in third place gives ", , England".
TEST(GedcomPlaceTest, PiecesKeepTheirPlacesAndEmptyOnesAtTheEndGo) {
  static const struct {
    std::string piece1, piece2, piece3, value;
  } cases[] = {
      {"Leeds", "Yorkshire", "England", "Leeds, Yorkshire, England"},
      {"Leeds", "", "England", "Leeds, , England"},
      {"", "", "England", ", , England"},
      {"Leeds", "", "", "Leeds"},
      {"", "Yorkshire", "", ", Yorkshire"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gedcomPlace(c.piece1, c.piece2, c.piece3), c.value) << c.value;
  }
}

}  // namespace
}  // namespace gorven::test
