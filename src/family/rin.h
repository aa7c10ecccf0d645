#pragma once

#include <compare>
#include <string_view>

namespace gorven {

// A record identification number: the number by which a family store knows a person. It is held as the
// ancestor index stores it, a single-precision number, so that a typed RIN, a RIN of the index and a RIN a
// store names compare alike. A typed RIN may carry a fraction.
class Rin {
 public:
  constexpr Rin() = default;
  constexpr explicit Rin(float value) : value_(value) {}

  constexpr float value() const { return value_; }
  // Whether the RIN names a person at all; a RIN not above 0 names none.
  constexpr bool isSomeone() const { return value_ > 0; }

  friend constexpr bool operator==(Rin a, Rin b) { return a.value_ == b.value_; }
  friend constexpr std::partial_ordering operator<=>(Rin a, Rin b) { return a.value_ <=> b.value_; }

 private:
  float value_ = 0;
};

// The RIN of a whole number the program counts with (every RIN up to 2^24 is held exactly).
constexpr Rin rinOfNumber(int number) { return Rin(static_cast<float>(number)); }

// A typed RIN: the numeric value of `text` (blanks skipped, a text without a number gives 0), narrowed to
// single precision; beyond its range, infinite.
Rin rinOfText(std::string_view text);

// The whole number of a RIN from 1 to `last`, or 0 for a RIN that is not one of them (a fraction, none).
int wholeRin(Rin rin, int last);

}  // namespace gorven
