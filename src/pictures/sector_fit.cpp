#include "pictures/sector_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gorven {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Where the block's centre is tried, as shares of the way from the inner to the outer radius.
constexpr double kCentres[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8};
constexpr int kHalvings = 24;

struct Vector {
  double x;
  double y;
};

Vector plus(Vector a, Vector b, double times) { return {a.x + times * b.x, a.y + times * b.y}; }
double dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }
// Above 0 when `b` lies clockwise of `a` on the page (less than half a turn on), below 0 the other way.
double cross(Vector a, Vector b) { return a.x * b.y - a.y * b.x; }
double squared(Vector a) { return dot(a, a); }

// The direction from the fan's centre at `angle` degrees of the half circle.
Vector directionAt(double angle) { return {-std::cos(angle * kDegree), -std::sin(angle * kDegree)}; }

// A block's frame: its centre, the direction of its lines, and the direction from its bottom to its top.
struct Frame {
  Vector centre;
  Vector run;
  Vector up;
};

// The sector as its points are tested, worked out once for each fit: the directions of its two edges and
// the squares of its radii. The edges stand a billionth of a degree outside the cell, so that a point on
// one counts as inside; the end edge goes no further than 180 degrees, the right end of the horizon, as a
// point just below it there lies at an angle near -180 degrees, outside every cell.
struct SectorBounds {
  Vector start;
  Vector end;
  // Whether the edges are more than half a turn apart (the base person's half disc): a point then lies in
  // the wedge when it lies on the cell's side of either edge, not only when on that side of both.
  bool wide;
  double innerSquared;
  double outerSquared;
};

SectorBounds boundsOf(const RingSector& sector) {
  const double start = sector.startAngle - 1e-9;
  const double end = std::min(sector.endAngle + 1e-9, 180.0);
  return SectorBounds{directionAt(start), directionAt(end), end - start > 180, sector.inner * sector.inner,
                      sector.outer * sector.outer};
}

bool insideSector(const SectorBounds& bounds, Vector point) {
  if (squared(point) > bounds.outerSquared) return false;
  const bool afterStart = cross(bounds.start, point) >= 0;
  const bool beforeEnd = cross(point, bounds.end) >= 0;
  return bounds.wide ? afterStart || beforeEnd : afterStart && beforeEnd;
}

// True when the rectangle of half extents `halfWidth` and `halfHeight` about the frame lies in the sector:
// its corners lie in the wedge and within the outer circle, both of them convex, and its point nearest the
// fan's centre lies beyond the inner circle.
bool fits(const SectorBounds& bounds, const Frame& frame, double halfWidth, double halfHeight) {
  for (double along : {-halfWidth, halfWidth}) {
    for (double across : {-halfHeight, halfHeight}) {
      if (!insideSector(bounds, plus(plus(frame.centre, frame.run, along), frame.up, across))) return false;
    }
  }
  const Vector toCentre{-frame.centre.x, -frame.centre.y};
  const double along = std::clamp(dot(toCentre, frame.run), -halfWidth, halfWidth);
  const double across = std::clamp(dot(toCentre, frame.up), -halfHeight, halfHeight);
  return squared(plus(plus(frame.centre, frame.run, along), frame.up, across)) >= bounds.innerSquared;
}

// Lines across the radius run clockwise, their tops outwards. Lines along the radius run outwards on the
// right half and inwards on the left, so that none stands upside down.
Frame frameAt(const RingSector& sector, double radius, TextRun run) {
  const double middle = (sector.startAngle + sector.endAngle) / 2 * kDegree;
  const Vector outwards{-std::cos(middle), -std::sin(middle)};
  Frame frame{{radius * outwards.x, radius * outwards.y}, {}, {}};
  if (run == TextRun::kAcross) {
    frame.run = {std::sin(middle), -std::cos(middle)};
  } else {
    frame.run = middle < std::numbers::pi / 2 ? Vector{-outwards.x, -outwards.y} : outwards;
  }
  frame.up = {frame.run.y, -frame.run.x};
  return frame;
}

// The largest scale at which the padded block fits the frame, by halving the interval.
double largestScale(const RingSector& sector, const SectorBounds& bounds, const Frame& frame, double width,
                    double height, double padding) {
  double low = 0;
  double high = 2 * sector.outer / std::max(width, height);
  for (int i = 0; i < kHalvings; ++i) {
    const double scale = (low + high) / 2;
    const bool fitting = fits(bounds, frame, scale * width / 2 + padding, scale * height / 2 + padding);
    (fitting ? low : high) = scale;
  }
  return low;
}

}  // namespace

SectorPlacement fitInSector(const RingSector& sector, double width, double height, double padding,
                            TextRun run) {
  const SectorBounds bounds = boundsOf(sector);
  SectorPlacement best;
  for (double share : kCentres) {
    const Frame frame = frameAt(sector, sector.inner + share * (sector.outer - sector.inner), run);
    const double scale = largestScale(sector, bounds, frame, width, height, padding);
    if (scale > best.scale * 1.02) {
      best = SectorPlacement{{frame.centre.x, frame.centre.y}, std::atan2(frame.run.y, frame.run.x), scale};
    }
  }
  return best;
}

}  // namespace gorven
