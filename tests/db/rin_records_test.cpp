/*
 * Checks how numbers and typed RINs become record numbers, and how a stored field becomes a RIN
 * and goes back. Values that no record number can express end at 0 or at the highest 64-bit
 * number.
 */
#include "db/rin_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace gorven::test {
namespace {

TEST(RecordNumberTest, FloatingPointValuesGoToTheNearestWholeNumberHalvesToEven) {
  // 4503599627370497 is 2^52 + 1, where adding 0.5 and cutting off would give one too many. From
  // 2^63 upward the result is the maximum.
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

TEST(RecordNumberTest, TheRecordOfARinIsTheNearestWholeNumberToRinPlusOne) {
  // A RIN is held in single precision: 16777217 becomes 16777216, and the 1 is added in a wider
  // type. "1.5" gives 2.5 and so record 2.
  static const struct {
    const char* typed;
    uint64_t record;
  } cases[] = {
      {"", 1},
      {"12", 13},
      {"2.5", 4},
      {"1.5", 2},
      {"16777217", 16777217},
      {"-3", 0},
      {"1e300", std::numeric_limits<uint64_t>::max()},
      {"-1e300", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(recordNumberOf(rinOfText(c.typed)), c.record) << '"' << c.typed << '"';
}

TEST(RinFieldTest, AFieldGivesItsStoredValue) {
  EXPECT_EQ(rinOfField(7), Rin(7));
  EXPECT_EQ(rinOfField(-1).value(), -1);
  EXPECT_FALSE(rinOfField(0).isSomeone());
  EXPECT_EQ(fieldOf(rinOfField(-2)), -2);
}

}  // namespace
}  // namespace gorven::test
