#include "db/rin_records.h"

#include <cmath>
#include <limits>

namespace gorven {

uint64_t recordNumberOf(Rin rin) { return recordNumberOf(static_cast<double>(rin.value()) + 1); }

uint64_t recordNumberOf(double value) {
  if (std::isnan(value) || value <= 0) return 0;
  if (value >= 0x1p63) return std::numeric_limits<uint64_t>::max();
  // A whole number, as nearly every RIN is, needs no rounding; this runs for every record read.
  const auto truncated = static_cast<int64_t>(value);
  if (static_cast<double>(truncated) == value) return static_cast<uint64_t>(truncated);
  double whole = std::floor(value);
  double fraction = value - whole;  // exact for every double
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<uint64_t>(whole);
}

}  // namespace gorven
