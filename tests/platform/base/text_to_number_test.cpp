/*
 * Checks how loosely written text gives a number, and that hasPositiveValue answers as
 * numericValue(text) > 0 would. A table fixes the conversion, which then serves as the measure for
 * the other function, first on chosen texts and then on every short text of an alphabet. Text
 * without a number is no failure: it gives 0.
 */
#include "platform/base/text_to_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace gorven::test {
namespace {

TEST(TextToNumberTest, TextsGiveTheirNumbers) {
  // Blanks, tabs and line ends are skipped even between digits, and reading stops at the first
  // character that does not fit: "12.5.7" gives 12.5. D marks an exponent as E does, and an
  // exponent without digits counts for nothing. Digits after & are octal, so "&17" is 15 and "&18"
  // stops before the 8 with 1.
  static const struct {
    std::string text;
    double value;
  } cases[] = {
      {"917", 917},
      {" 917", 917},
      {"9 1\t7\r\n", 917},
      {"+12", 12},
      {"-12", -12},
      {"- 1 2", -12},
      {"3.25", 3.25},
      {".5", 0.5},
      {"7.", 7},
      {"1.5E3", 1500},
      {"1.5e+3", 1500},
      {"25E-2", 0.25},
      {"2D2", 200},
      {"2d-1", 0.2},
      {"1E", 1},
      {"1E+", 1},
      {"12abc", 12},
      {"12.5.7", 12.5},
      {"1-2", 1},
      {"--3", 0},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"E5", 0},
      {".", 0},
      {"-", 0},
      {"SMITH", 0},
      {std::string("\0"
                   "12",
                   3),
       0},
      {std::string("12\0"
                   "3",
                   4),
       12},
      {"&H1F", 31},
      {"&hff", 255},
      {"&H", 0},
      {"&HG", 0},
      {"&O17", 15},
      {"&o17", 15},
      {"&17", 15},
      {"&18", 1},
      {"& 1 7", 15},
      {"&", 0},
      {"&X1", 0},
      {"-&H10", 0},
      {"0.000", 0},
      {"00012", 12},
      {"0.1", 0.1},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
  };
  for (const auto& c : cases) EXPECT_EQ(numericValue(c.text), c.value) << "text: [" << c.text << "]";
}

TEST(TextToNumberTest, HugeExponentsGiveInfinityOrZeroWithoutFailing) {
  EXPECT_EQ(numericValue("1E400"), HUGE_VAL);
  EXPECT_EQ(numericValue("-1E400"), -HUGE_VAL);
  EXPECT_EQ(numericValue("1E99999999999999999999999"), HUGE_VAL);
  EXPECT_EQ(numericValue("1E-400"), 0);
  EXPECT_EQ(numericValue("1E-99999999999999999999999"), 0);
  EXPECT_EQ(numericValue("0E99999999999999999999"), 0);
  EXPECT_EQ(numericValue(std::string(400, '9') + "E-10"), HUGE_VAL);
  // The exponent must be applied before rounding: 400 zeros and a 1 make 10^-401, which alone
  // would become 0, yet times 10^400 it is 0.1.
  EXPECT_EQ(numericValue("0." + std::string(400, '0') + "1E400"), 0.1);
  EXPECT_EQ(numericValue("&H" + std::string(300, 'F')), HUGE_VAL);
}

TEST(TextToNumberTest, PositiveValueTestAgreesWithTheConversion) {
  // The smallest double above zero is about 4.9e-324. So 1e-323 is positive, while 1E-400 becomes
  // 0 and is not, although it has a digit other than 0.
  static const struct {
    std::string text;
    bool positive;
  } cases[] = {
      {"SMITH", false},
      {"", false},
      {"  ", false},
      {"917", true},
      {" 9 1\t7\r\n", true},
      {"\t\r\n+5", true},
      {"-5", false},
      {" - 5", false},
      {"-0", false},
      {"+", false},
      {"+-5", false},
      {"0", false},
      {"000.000", false},
      {".", false},
      {".5", true},
      {"0.0001", true},
      {"5.", true},
      {"1abc", true},
      {"0abc", false},
      {"1.2.3", true},
      {"0.0.1", false},
      {"1E5", true},
      {"1E-5", true},
      {"1E-400", false},
      {"1D-330", false},
      {"1e-323", true},
      {"0E5", false},
      {"5E", true},
      {"E5", false},
      {"&H10", true},
      {"&H0", false},
      {"&H", false},
      {"&O7", true},
      {"&8", false},
      {" &17", true},
      {"-&H10", false},
      {std::string("\0"
                   "12",
                   3),
       false},
      {std::string("12\0"
                   "3",
                   4),
       true},
      {"0." + std::string(330, '0') + "1", false},
      {"0." + std::string(290, '0') + "1", true},
      {std::string(400, '9'), true},
      {"  17 Elm Street", true},
      {"\x81"
       "1",
       false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hasPositiveValue(c.text), c.positive) << "text: [" << c.text << "]";
    EXPECT_EQ(hasPositiveValue(c.text), numericValue(c.text) > 0) << "text: [" << c.text << "]";
  }
}

// Every text of up to four characters from the characters that can matter to the number, and a few that
// cannot.
TEST(TextToNumberTest, PositiveValueTestAgreesWithTheConversionOnEveryShortText) {
  // The zero byte is added by itself, since one inside the literal would end the string there. The
  // 24 characters make 346,201 texts, the empty one included.
  const std::string alphabet = std::string(" \t\r\n+-.0159EeDd&HhOoxZ\x81") + '\0';
  std::string text;
  // A lambda cannot call itself by name, so it is handed to itself. The one text is lengthened
  // before each inner call and shortened after it.
  const auto check = [&](const auto& self, size_t length) -> void {
    ASSERT_EQ(hasPositiveValue(text), numericValue(text) > 0) << "text: [" << text << "]";
    if (length == 4) return;
    for (char c : alphabet) {
      text.push_back(c);
      self(self, length + 1);
      text.pop_back();
    }
  };
  check(check, 0);
}

}  // namespace
}  // namespace gorven::test
