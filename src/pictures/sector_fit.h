#pragma once

#include "pictures/canvas.h"

namespace gorven {

// A cell of a fan: the part of the ring between radii `inner` and `outer` (points) that lies between two
// angles of the half circle (degrees, from 0 at the left end of the horizon over the top to 180).
struct RingSector {
  double inner = 0;
  double outer = 0;
  double startAngle = 0;
  double endAngle = 0;
};

// The ways a text can run in a cell: across the radius (along the ring) or along it.
enum class TextRun { kAcross, kAlong };

// Where a block of text lines stands in a cell: its centre (from the fan's centre, y growing downwards),
// the direction its lines run (radians, clockwise from the x axis, never upside down) and how much the
// block is enlarged.
struct SectorPlacement {
  Point centre;
  double rotation = 0;
  double scale = 0;
};

// The largest placement of a block of `width` x `height` that keeps `padding` from every edge of `sector`,
// its lines running as `run` says, with its centre on the line through the middle of the cell; a scale
// of 0 when it does not fit at all.
SectorPlacement fitInSector(const RingSector& sector, double width, double height, double padding,
                            TextRun run);

}  // namespace gorven
