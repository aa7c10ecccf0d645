/*
 * Checks the text line of an index entry, number first and RIN after it, both padded with zeros on
 * the left, against fixed examples and against printf.
 */
#include "index/index_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "tests/support/index_entries.h"

namespace gorven::test {
namespace {

// The return value of writeIndexLine marks where the line ends, so the buffer needs no closing
// zero.
std::string lineOf(const IndexEntry& entry) {
  std::array<char, kLongestIndexLine> characters;
  return std::string(characters.data(), writeIndexLine(entry, characters.data()));
}

// Padding goes in front of a minus sign too, so -3 gives 000000-3. 99999992 is the last float
// below 100000000, and so the largest whole RIN that fits.
TEST(IndexLineTest, NumberFillsSixteenCharactersAndRinEight) {
  static const struct {
    double number;
    float rin;
    const char* line;
  } cases[] = {
      {5, 123, "000000000000000500000123"},
      {1, 1, "000000000000000100000001"},
      {4503599627370496.0, 32767, "450359962737049600032767"},
      {3, 0, "000000000000000300000000"},
      // A RIN that does not fit the eight characters makes the line longer.
      {1, 123456789.0f, "0000000000000001123456792"},
      {1, 1.5f, "0000000000000001000001.5"},
      {1, -3, "0000000000000001000000-3"},
      {1, -0.0f, "0000000000000001000000-0"},
      {1, 16777216.0f, "000000000000000116777216"},
      {1, 99999992.0f, "000000000000000199999992"},
      {1, 100000000.0f, "0000000000000001100000000"},
      {1, 5e9f, "00000000000000015000000000"},
      {1, 2.5e-3f, "0000000000000001000.0025"},
      {1, std::numeric_limits<float>::infinity(), "000000000000000100000inf"},
      {99999999, 7, "000000009999999900000007"},
      {100000000, 7, "000000010000000000000007"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lineOf(entryOf(c.number, c.rin)), c.line) << c.number << " " << c.rin;
  }
}

// Every number and RIN that fits its characters, at every length of its digits, as printf pads them.
TEST(IndexLineTest, DigitsAreThoseOfTheNumberAndTheRin) {
  // Steps through 1, 4, 13, 41 and on, a little more than tripling each time, so every length of
  // number comes up.
  for (uint64_t number = 1; number <= (uint64_t{1} << 52); number = number * 3 + number / 7 + 1) {
    // All of these lie below 2^24, so the conversion to float is exact and printf sees the same
    // value.
    for (const uint32_t rin : {0u, 7u, 99u, 100u, 9999u, 10000u, 32767u, 123456u, 9999999u}) {
      char expected[32];
      std::snprintf(expected, sizeof expected, "%016llu%08u", static_cast<unsigned long long>(number), rin);
      EXPECT_EQ(lineOf(entryOf(static_cast<double>(number), static_cast<float>(rin))), expected);
    }
  }
}

}  // namespace
}  // namespace gorven::test
