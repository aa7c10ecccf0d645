#include "index/index_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace gorven {
namespace {

std::string lineOf(const IndexEntry& entry) {
  std::array<char, kLongestIndexLine> characters;
  return std::string(characters.data(), writeIndexLine(entry, characters.data()));
}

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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lineOf(IndexEntry{c.number, c.rin}), c.line) << c.number << " " << c.rin;
  }
}

}  // namespace
}  // namespace gorven
