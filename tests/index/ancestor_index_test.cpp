/*
 * Pins the twelve bytes of an encoded index entry and checks that decoding gives back what was
 * encoded.
 */
#include "index/ancestor_index.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tests/support/index_entries.h"

namespace gorven::test {
namespace {

TEST(AncestorIndexTest, NumberIsALittleEndianDoubleAndRinALittleEndianFloat) {
  // 5.0 is 0x4014000000000000 and 123.0f is 0x42F60000.
  const std::array<uint8_t, kIndexEntryLength> expected = {0, 0, 0, 0, 0, 0, 0x14, 0x40, 0, 0, 0xF6, 0x42};
  EXPECT_EQ(encodeIndexEntry(entryOf(5, 123)), expected);
  const IndexEntry decoded = decodeIndexEntry(expected);
  EXPECT_EQ(decoded.number, 5);
  EXPECT_EQ(decoded.rin.value(), 123);
}

TEST(AncestorIndexTest, LargestNumberAndOddRinsSurviveTheRoundTrip) {
  // 4503599627370496 is 2^52, which a double holds exactly, and 1.5 is exact as a float, so plain
  // equality is the right check here.
  const IndexEntry entry{4503599627370496.0, Rin(1.5f)};
  const IndexEntry decoded = decodeIndexEntry(encodeIndexEntry(entry));
  EXPECT_EQ(decoded.number, entry.number);
  EXPECT_EQ(decoded.rin, entry.rin);
}

}  // namespace
}  // namespace gorven::test
