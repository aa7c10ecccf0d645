/*
 * Checks the ways of writing a number as text, and the grouping of counts. The forms differ in
 * their blanks: the plain form has one behind and a blank or a minus in front, the form within
 * text drops the one behind, and the bare form drops both.
 */
#include "platform/base/number_to_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace gorven::test {
namespace {

TEST(NumberToTextTest, NumbersAreWrittenAsTheConsoleWritesThem) {
  // 2^52 (4503599627370496) is still written in full, while 2^53 takes seven digits and an
  // exponent. 2.1f shows as 2.1 although it is not quite that as a double.
  static const struct {
    double value;
    const char* plain;
    const char* inText;
  } cases[] = {
      {12, " 12 ", " 12"},
      {0, " 0 ", " 0"},
      {-3, "-3 ", "-3"},
      {2.5, " 2.5 ", " 2.5"},
      {2.1f, " 2.1 ", " 2.1"},
      {0.6f, " .6 ", " .6"},
      {-0.5, "-.5 ", "-.5"},
      {99999999, " 99999999 ", " 99999999"},
      {4503599627370496.0, " 4503599627370496 ", " 4503599627370496"},
      {-0.0, " 0 ", " 0"},
      {9007199254740992.0, " 9.007199e+15 ", " 9.007199e+15"},
      {1e40, " 1e+40 ", " 1e+40"},
      {-HUGE_VAL, "-inf ", "-inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plainNumber(c.value), c.plain) << c.value;
    EXPECT_EQ(numberInText(c.value), c.inText) << c.value;
    std::string text = "RIN";
    appendNumberInText(text, c.value);
    EXPECT_EQ(text, std::string("RIN") + c.inText) << c.value;
    // The bare form drops the blank of a number that is not negative.
    text = "(";
    appendBareNumber(text, c.value);
    EXPECT_EQ(text, "(" + std::string(c.inText + (c.inText[0] == ' ' ? 1 : 0))) << c.value;
  }
}

TEST(NumberToTextTest, CountsAreGroupedInThreesByCommas) {
  static const struct {
    uint64_t count;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {230805, "230,805"},
      {1048575, "1,048,575"},
      {18446744073709551615u, "18,446,744,073,709,551,615"},
  };
  for (const auto& c : cases) EXPECT_EQ(groupedCount(c.count), c.text) << c.count;
}

}  // namespace
}  // namespace gorven::test
