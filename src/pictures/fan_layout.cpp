#include "pictures/fan_layout.h"

#include <bit>

namespace gorven {
namespace {

// How deep each ring is, against the others: the base person's half disc; the three rings of parents,
// grandparents and great-grandparents, written across; the next three, deeper, written along the
// radius; then the narrow cells of generation 8, which hold a surname at most, and of generations 9 and
// 10, which show little more than their colour.
double ringDepth(int ring) {
  constexpr double kDepths[] = {1.5, 1.0, 1.0, 1.0, 1.5, 1.5, 1.5, 1.0, 0.6, 0.6};
  return kDepths[ring];
}

double depthUpTo(int rings) {
  double depth = 0;
  for (int ring = 0; ring < rings; ++ring) depth += ringDepth(ring);
  return depth;
}

}  // namespace

FanCell fanCell(uint32_t number) {
  FanCell cell;
  cell.generation = static_cast<int>(std::bit_width(number));
  cell.ring = cell.generation - 1;
  const uint32_t first = uint32_t{1} << cell.ring;
  const double span = 180.0 / first;
  cell.startAngle = (number - first) * span;
  cell.endAngle = cell.startAngle + span;
  return cell;
}

RingRadii ringRadii(int ring, int generations) {
  const double whole = depthUpTo(generations);
  return RingRadii{depthUpTo(ring) / whole, depthUpTo(ring + 1) / whole};
}

}  // namespace gorven
