#include "family/rin.h"

#include <limits>

#include "platform/base/text_to_number.h"

namespace gorven {

Rin rinOfText(std::string_view text) {
  const double value = numericValue(text);
  // A value beyond the range of a float is an infinite RIN, which names nobody a store holds.
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (value > kLargest) return Rin(std::numeric_limits<float>::infinity());
  if (value < -kLargest) return Rin(-std::numeric_limits<float>::infinity());
  return Rin(static_cast<float>(value));
}

int wholeRin(Rin rin, int last) {
  const float value = rin.value();
  if (!(value >= 1 && value <= static_cast<float>(last))) return 0;
  const auto whole = static_cast<int>(value);
  return static_cast<float>(whole) == value ? whole : 0;
}

}  // namespace gorven
