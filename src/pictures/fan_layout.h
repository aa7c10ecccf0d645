#pragma once

#include <cstdint>

namespace gorven {

// A fan chart shows the base person and the generations above: generation g is a ring of 2^(g - 1) cells
// in Ahnentafel order.
inline constexpr int kDefaultFanGenerations = 6;
inline constexpr int kMostFanGenerations = 10;

// Where the cell of an Ahnentafel number lies in the half circle. Angles are degrees along the half
// circle, from 0 at the left end of its horizon over the top to 180 at the right end, so that a father's
// cell lies left of the mother's.
struct FanCell {
  int generation = 0;  // 1 for the base person
  int ring = 0;        // 0 for the half disc at the centre, which the base person fills
  double startAngle = 0;
  double endAngle = 0;
};

// The cell of `number` (from 1): the 2^(g - 1) numbers of generation g share its half circle equally, in
// number order.
FanCell fanCell(uint32_t number);

// The radii that bound a ring, as shares of the fan's radius.
struct RingRadii {
  double inner = 0;
  double outer = 0;
};

// The radii of ring `ring` in a fan of `generations` generations. The outer rings, whose narrow cells
// are written along the radius, are deeper than the inner ones, whose cells are written across it.
RingRadii ringRadii(int ring, int generations);

}  // namespace gorven
