/*
 * Checks the two text forms of a number: both put a blank where a negative number has its sign,
 * and the plain one also ends in a blank.
 */
#include "ui/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace gorven {
namespace {

TEST(NumberTextTest, NumbersAreWrittenAsTheConsoleWritesThem) {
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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plainNumber(c.value), c.plain) << c.value;
    EXPECT_EQ(numberInText(c.value), c.inText) << c.value;
    // Starting from a filled text shows that the number is appended: 12 gives "RIN 12" and -3
    // gives "RIN-3".
    std::string text = "RIN";
    appendNumberInText(text, c.value);
    EXPECT_EQ(text, std::string("RIN") + c.inText) << c.value;
  }
}

}  // namespace
}  // namespace gorven
