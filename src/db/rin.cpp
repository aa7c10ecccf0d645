#include "db/rin.h"

#include <cmath>
#include <limits>

#include "db/numeric_text.h"

namespace gorven {

uint64_t Rin::recordNumber() const { return recordNumberOf(static_cast<double>(value_) + 1); }

Rin rinOfText(std::string_view text) {
  const double value = numericValue(text);
  // A value beyond the range of a float is an infinite RIN, which reads a record beyond every file.
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (value > kLargest) return Rin(std::numeric_limits<float>::infinity());
  if (value < -kLargest) return Rin(-std::numeric_limits<float>::infinity());
  return Rin(static_cast<float>(value));
}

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
