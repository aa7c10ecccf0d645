#include "pictures/fan_layout.h"

#include <gtest/gtest.h>

namespace gorven::test {
namespace {

TEST(FanLayoutTest, CellsFollowTheAhnentafelNumbers) {
  const struct {
    uint32_t number;
    int generation;
    int ring;
    double start;
    double end;
  } cases[] = {
      {1, 1, 0, 0, 180},        // the base person fills the half disc
      {2, 2, 1, 0, 90},         // the father left of the mother
      {3, 2, 1, 90, 180},       //
      {4, 3, 2, 0, 45},         // the father's father on the far left
      {7, 3, 2, 135, 180},      // the mother's mother on the far right
      {10, 4, 3, 45, 67.5},     // the father's mother's father
      {16, 5, 4, 0, 11.25},     //
      {31, 5, 4, 168.75, 180},  //
      {512, 10, 9, 0, 180.0 / 512},
      {1023, 10, 9, 180 - 180.0 / 512, 180},
  };
  for (const auto& c : cases) {
    const FanCell cell = fanCell(c.number);
    EXPECT_EQ(cell.generation, c.generation) << c.number;
    EXPECT_EQ(cell.ring, c.ring) << c.number;
    EXPECT_DOUBLE_EQ(cell.startAngle, c.start) << c.number;
    EXPECT_DOUBLE_EQ(cell.endAngle, c.end) << c.number;
  }
}

TEST(FanLayoutTest, ParentsShareTheirChildsAngles) {
  for (uint32_t number = 1; number < 512; ++number) {
    const FanCell child = fanCell(number);
    EXPECT_DOUBLE_EQ(fanCell(2 * number).startAngle, child.startAngle) << number;
    EXPECT_DOUBLE_EQ(fanCell(2 * number).endAngle, fanCell(2 * number + 1).startAngle) << number;
    EXPECT_DOUBLE_EQ(fanCell(2 * number + 1).endAngle, child.endAngle) << number;
  }
}

TEST(FanLayoutTest, RingsFillTheRadiusOneAfterAnother) {
  for (int generations = 1; generations <= kMostFanGenerations; ++generations) {
    EXPECT_DOUBLE_EQ(ringRadii(0, generations).inner, 0) << generations;
    EXPECT_DOUBLE_EQ(ringRadii(generations - 1, generations).outer, 1) << generations;
    for (int ring = 1; ring < generations; ++ring) {
      EXPECT_DOUBLE_EQ(ringRadii(ring, generations).inner, ringRadii(ring - 1, generations).outer);
    }
  }
  // The outer rings are deeper than the inner ones.
  EXPECT_GT(ringRadii(5, 6).outer - ringRadii(5, 6).inner, ringRadii(2, 6).outer - ringRadii(2, 6).inner);
}

}  // namespace
}  // namespace gorven::test
