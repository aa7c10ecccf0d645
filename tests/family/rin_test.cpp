/*
 * Checks how typed text becomes a Rin and which Rin values count as whole numbers within a limit.
 */
#include "family/rin.h"

#include <gtest/gtest.h>

#include <limits>

namespace gorven::test {
namespace {

// 16777217 is 2^24 + 1, which single precision cannot hold, so it becomes 16777216; beyond the
// range the value is an infinity, and plus infinity still counts as someone.
TEST(RinTest, ATypedRinIsItsNumericValueInSinglePrecision) {
  static const struct {
    const char* typed;
    float rin;
  } cases[] = {
      {"", 0},
      {"12", 12},
      {" 1 2", 12},
      {"2.5", 2.5f},
      {"16777217", 16777216},
      {"-3", -3},
      {"&HC", 12},
      {"1e300", std::numeric_limits<float>::infinity()},
      {"-1e300", -std::numeric_limits<float>::infinity()},
  };
  for (const auto& c : cases) {
    const Rin rin = rinOfText(c.typed);
    EXPECT_EQ(rin.value(), c.rin) << '"' << c.typed << '"';
    EXPECT_EQ(rin.isSomeone(), c.rin > 0) << '"' << c.typed << '"';
  }
}

// The limit 30 is itself accepted; fractions, NaN and values outside 1 to 30 give 0.
TEST(RinTest, AWholeRinIsOneOfTheWholeNumbersUpToTheLast) {
  static const struct {
    float rin;
    int whole;
  } cases[] = {
      {1, 1}, {7, 7},  {30, 30},  {31, 0},
      {0, 0}, {-1, 0}, {2.5f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(wholeRin(Rin(c.rin), 30), c.whole) << c.rin;
}

}  // namespace
}  // namespace gorven::test
