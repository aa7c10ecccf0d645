/*
 * Checks how numericValue reads a number from the beginning of a text. Blanks, tabs and line ends
 * are skipped wherever they stand, reading stops at the first character that does not fit, and a
 * text without a number gives 0.
 */
#include "db/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace gorven {
namespace {

TEST(NumericTextTest, TextsGiveTheirNumbers) {
  // &H starts a hexadecimal number, & or &O an octal one, so "&18" stops before the 8 and gives 1.
  // The zero-byte literals are split because "\012" would be a single octal escape.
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

TEST(NumericTextTest, HugeExponentsGiveInfinityOrZeroWithoutFailing) {
  EXPECT_EQ(numericValue("1E400"), HUGE_VAL);
  EXPECT_EQ(numericValue("-1E400"), -HUGE_VAL);
  EXPECT_EQ(numericValue("1E99999999999999999999999"), HUGE_VAL);
  EXPECT_EQ(numericValue("1E-400"), 0);
  EXPECT_EQ(numericValue("1E-99999999999999999999999"), 0);
  EXPECT_EQ(numericValue("0E99999999999999999999"), 0);
  EXPECT_EQ(numericValue(std::string(400, '9') + "E-10"), HUGE_VAL);
  // The value is 1E-401 times 1E400. Converting either part alone would give 0 or infinity, so
  // digits and exponent must be weighed together.
  EXPECT_EQ(numericValue("0." + std::string(400, '0') + "1E400"), 0.1);
  // 300 hexadecimal digits make 1200 bits, more than a double's range of 1024.
  EXPECT_EQ(numericValue("&H" + std::string(300, 'F')), HUGE_VAL);
}

}  // namespace
}  // namespace gorven
