/*
 * Checks how a stored date of four bytes becomes its text, and how runs of blanks in such a text
 * are joined. The cases give raw bytes, or fields that packed turns into bytes, and compare the
 * whole text, leading and double blanks included. Both forms of formatDate, the one that returns a
 * text and the one that fills a given string, must agree.
 */
#include "db/dates.h"

#include <gtest/gtest.h>

#include <string>

namespace gorven::test {
namespace {

// The stored bytes of a date from its fields, as the database packs them.
PackedDate packed(int year, int month, int day, int qualifier, int offset) {
  // From the top: 12 bits of year, 5 of month, 5 of day, 2 of qualifier and 8 of offset. 5 Jan
  // 1850 with qualifier 2 is 0x73A00000 | 0x8000 | 0x1400 | 0x200 = 0x73A09600, the bytes of the
  // first case below.
  const uint32_t value =
      static_cast<uint32_t>(year << 20 | month << 15 | day << 10 | qualifier << 8 | offset);
  return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

TEST(DatesTest, StoredDatesGiveTheirTexts) {
  // Qualifier 0 gives Bef, 1 Abt, 3 Aft and 2 no word. An offset above 0 is added to the year for
  // the second one, so 1991 with 255 ends in 1991/2246. A year of 0 empties the whole text.
  static const struct {
    PackedDate bytes;
    std::string text;
  } cases[] = {
      {{0x73, 0xA0, 0x96, 0x00}, " 5 Jan 1850"},
      {{0x73, 0xA0, 0x01, 0x00}, " Abt  1850"},
      {{0x6D, 0x61, 0x32, 0x01}, " 12 Feb 1750/1751"},
      {{0x76, 0xC1, 0x80, 0x00}, " Bef  Mar 1900"},
      {{0x70, 0x86, 0x07, 0x00}, " Aft  1 Dec 1800"},
      {{0x00, 0x00, 0x00, 0x00}, ""},
      {{0x7C, 0x80, 0x86, 0x00}, " 1 Jan 1992"},
      {{0x00, 0x0F, 0xFF, 0xFF}, ""},  // year 0, every other field set
      {packed(1991, 12, 31, 2, 0), " 31 Dec 1991"},
      {packed(1991, 12, 31, 3, 255), " Aft  31 Dec 1991/2246"},  // the longest text, 22 characters
      {packed(1992, 0, 0, 2, 0), " 1992"},
      {packed(2004, 6, 5, 2, 0), " 5 Jun 2004"},
      {packed(4095, 12, 31, 1, 255), " Abt  31 Dec 4095/4350"},  // the last year, as long as the longest
      {packed(1850, 0, 0, 2, 0), " 1850"},
      {packed(1900, 3, 0, 2, 0), " Mar 1900"},
      {packed(1850, 0, 5, 2, 0), " 5 1850"},
      {packed(850, 0, 0, 2, 0), " 850"},
      {packed(1, 0, 0, 2, 0), " 1"},
      {packed(1799, 0, 0, 2, 1), " 1799/1800"},
      {packed(1850, 0, 0, 0, 0), " Bef  1850"},
      {packed(1850, 6, 0, 1, 0), " Abt  Jun 1850"},
      {packed(1850, 0, 9, 3, 0), " Aft  9 1850"},
      {packed(1850, 13, 2, 2, 0), " 2 1850"},  // months 13 to 31 name no month
      {packed(1850, 31, 0, 2, 0), " 1850"},
  };
  // The text written into room that held a longer date is the same.
  std::string text = " Aft  31 Dec 1991/2246";
  for (const auto& c : cases) {
    EXPECT_EQ(formatDate(c.bytes), c.text) << "bytes " << int{c.bytes[0]} << " " << int{c.bytes[1]} << " "
                                           << int{c.bytes[2]} << " " << int{c.bytes[3]};
    // The string still holds the text of the case before, so a short date after a long one shows
    // whether old characters are left behind.
    formatDate(c.bytes, text);
    EXPECT_EQ(text, c.text);
  }
}

TEST(DatesTest, EveryMonthHasItsThreeLetters) {
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(formatDate(packed(1900, month, 1, 2, 0)), std::string(" 1 ") + months[month - 1] + " 1900");
  }
}

TEST(DatesTest, SingleBlanksTakeEachRunOfBlanksAsOneAndDropThemAtTheEnds) {
  static const struct {
    const char* text;
    const char* single;
  } cases[] = {
      {" Abt  1850", "Abt 1850"},
      {" 5 Jan 1850", "5 Jan 1850"},
      {"12 Feb 1750/1760  ", "12 Feb 1750/1760"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(singleBlanks(c.text), c.single) << "[" << c.text << "]";
}

}  // namespace
}  // namespace gorven::test
