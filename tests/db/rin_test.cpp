/*
 * Checks how values become record numbers and RINs. recordNumberOf rounds a double to an unsigned
 * number, while rinOfText and rinOfField make a Rin from typed text and from a stored value.
 */
#include "db/rin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace gorven::test {
namespace {

TEST(RecordNumberTest, FloatingPointValuesGoToTheNearestWholeNumberHalvesToEven) {
  // Negative values and NaN give 0. From 2^63 up the result is the largest uint64_t, while 2^62
  // still converts exactly.
  static const struct {
    double value;
    uint64_t number;
  } cases[] = {
      {1, 1},
      {2, 2},
      {1.4, 1},
      {1.6, 2},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {0.5, 0},
      {0.6, 1},
      {0, 0},
      {-1, 0},
      {-0.4, 0},
      {std::nan(""), 0},
      {-HUGE_VAL, 0},
      {4503599627370497.0, 4503599627370497},
      {0x1p62, uint64_t{1} << 62},
      {0x1p63, std::numeric_limits<uint64_t>::max()},
      {1e30, std::numeric_limits<uint64_t>::max()},
      {HUGE_VAL, std::numeric_limits<uint64_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(recordNumberOf(c.value), c.number) << "value " << c.value;
}

TEST(RinTest, ATypedRinIsItsNumericValueInSinglePrecision) {
  // The record is the RIN plus one, rounded afterwards: 2.5 gives 3.5 and so 4, but 1.5 gives 2.5
  // and so 2. 16777217 has no float and becomes 16777216; its record is still 16777217, so the one
  // must be added in a wider type than float.
  static const struct {
    const char* typed;
    float rin;
    uint64_t record;
  } cases[] = {
      {"", 0, 1},
      {"12", 12, 13},
      {" 1 2", 12, 13},
      {"2.5", 2.5f, 4},
      {"1.5", 1.5f, 2},
      {"16777217", 16777216, 16777217},
      {"-3", -3, 0},
      {"&HC", 12, 13},
      {"1e300", std::numeric_limits<float>::infinity(), std::numeric_limits<uint64_t>::max()},
      {"-1e300", -std::numeric_limits<float>::infinity(), 0},
  };
  for (const auto& c : cases) {
    const Rin rin = rinOfText(c.typed);
    EXPECT_EQ(rin.value(), c.rin) << '"' << c.typed << '"';
    EXPECT_EQ(rin.recordNumber(), c.record) << '"' << c.typed << '"';
    EXPECT_EQ(rin.isSomeone(), c.rin > 0) << '"' << c.typed << '"';
  }
}

TEST(RinTest, AFieldGivesItsStoredValue) {
  EXPECT_EQ(rinOfField(7), Rin(7));
  EXPECT_EQ(rinOfField(-1).value(), -1);
  EXPECT_FALSE(rinOfField(0).isSomeone());
}

}  // namespace
}  // namespace gorven::test
