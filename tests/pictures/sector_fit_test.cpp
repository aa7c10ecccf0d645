#include "pictures/sector_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pictures/fan_layout.h"

namespace gorven::test {
namespace {

constexpr double kRadius = 390;
constexpr double kDegree = std::numbers::pi / 180;

RingSector sectorOf(uint32_t number, int generations) {
  const FanCell cell = fanCell(number);
  const RingRadii radii = ringRadii(cell.ring, generations);
  return RingSector{radii.inner * kRadius, radii.outer * kRadius, cell.startAngle, cell.endAngle};
}

// True when the point lies in the sector, with a little room for rounding.
bool inside(const RingSector& sector, double x, double y) {
  const double distance = std::hypot(x, y);
  const double angle = std::atan2(-y, -x) / kDegree;
  return distance >= sector.inner - 1e-6 && distance <= sector.outer + 1e-6 &&
         angle >= sector.startAngle - 1e-6 && angle <= sector.endAngle + 1e-6;
}

// Points along the edges of the placed block, padding included, all lie in the sector.
bool blockInside(const RingSector& sector, const SectorPlacement& place, double width, double height,
                 double padding) {
  const double halfWidth = place.scale * width / 2 + padding;
  const double halfHeight = place.scale * height / 2 + padding;
  const double runX = std::cos(place.rotation);
  const double runY = std::sin(place.rotation);
  for (int i = 0; i <= 20; ++i) {
    const double share = -1 + i / 10.0;
    for (const auto& [along, across] :
         {std::pair{share * halfWidth, halfHeight}, std::pair{share * halfWidth, -halfHeight},
          std::pair{halfWidth, share * halfHeight}, std::pair{-halfWidth, share * halfHeight}}) {
      const double x = place.centre.x + along * runX + across * runY;
      const double y = place.centre.y + along * runY - across * runX;
      if (!inside(sector, x, y)) return false;
    }
  }
  return true;
}

// In every cell of a fan of ten generations, either way of running: the block lies in its cell, centred on
// the cell's middle line, and never upside down.
TEST(SectorFitTest, BlocksLieInTheirCellsAndNeverUpsideDown) {
  for (uint32_t number = 1; number < 1024; ++number) {
    const RingSector sector = sectorOf(number, 10);
    for (TextRun run : {TextRun::kAcross, TextRun::kAlong}) {
      const SectorPlacement place = fitInSector(sector, 60, 25, 1.5, run);
      if (place.scale == 0) continue;
      EXPECT_TRUE(blockInside(sector, place, 60, 25, 1.5)) << number;
      EXPECT_GE(std::cos(place.rotation), -1e-9) << number;
      const double middle = (sector.startAngle + sector.endAngle) / 2;
      EXPECT_NEAR(std::atan2(-place.centre.y, -place.centre.x) / kDegree, middle, 1e-6) << number;
    }
  }
}

TEST(SectorFitTest, TextAcrossTheRadiusRunsAlongTheRing) {
  const struct {
    uint32_t number;
    double rotation;  // degrees
  } cases[] = {{1, 0}, {2, -45}, {3, 45}, {4, -67.5}, {7, 67.5}};
  for (const auto& c : cases) {
    const SectorPlacement place = fitInSector(sectorOf(c.number, 6), 60, 25, 1.5, TextRun::kAcross);
    EXPECT_GT(place.scale, 0) << c.number;
    EXPECT_NEAR(place.rotation / kDegree, c.rotation, 1e-6) << c.number;
  }
}

// Outer cells are narrow and deep: a name fits larger along the radius, inner cells the other way.
TEST(SectorFitTest, TheRunThatSuitsTheCellFitsTheLargerText) {
  const RingSector outer = sectorOf(40, 6);
  EXPECT_GT(fitInSector(outer, 60, 25, 1.5, TextRun::kAlong).scale,
            fitInSector(outer, 60, 25, 1.5, TextRun::kAcross).scale);
  const RingSector inner = sectorOf(2, 6);
  EXPECT_GT(fitInSector(inner, 60, 25, 1.5, TextRun::kAcross).scale,
            fitInSector(inner, 60, 25, 1.5, TextRun::kAlong).scale);
}

TEST(SectorFitTest, ACellNarrowerThanItsPaddingHoldsNothing) {
  EXPECT_EQ(fitInSector(sectorOf(1023, 10), 60, 25, 2, TextRun::kAlong).scale, 0);
}

}  // namespace
}  // namespace gorven::test
