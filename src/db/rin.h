#pragma once

#include <cstdint>
#include <string_view>

namespace gorven {

// A record identification number: the individual with RIN r is record r + 1 of indiv2.dat. It is held as
// the ancestor index stores it, a single-precision number, so that a typed RIN, a RIN of the index and a
// RIN of a marriage record compare alike. A typed RIN may carry a fraction: the record it names is the
// nearest whole record number.
class Rin {
 public:
  constexpr Rin() = default;
  constexpr explicit Rin(float value) : value_(value) {}

  constexpr float value() const { return value_; }
  // The RIN as a record's field holds it, a 16-bit whole number. REQUIRES: the RIN of a field
  // (rinOfField).
  constexpr int16_t field() const { return static_cast<int16_t>(value_); }
  // Whether the RIN names an individual at all; a RIN not above 0 names none.
  constexpr bool isSomeone() const { return value_ > 0; }
  // The record of indiv2.dat that holds the individual: RIN + 1, taken to the nearest whole number
  // (halves to the even neighbour); 0, a record that is never valid, for a RIN of -0.5 and below.
  uint64_t recordNumber() const;

  friend constexpr bool operator==(Rin a, Rin b) { return a.value_ == b.value_; }

 private:
  float value_ = 0;
};

// The RIN of a whole number the program counts with (every RIN up to 2^24 is held exactly).
constexpr Rin rinOfNumber(int number) { return Rin(static_cast<float>(number)); }

// The RIN of a marriage record's husband or wife field, the field's 16-bit value as it is stored.
constexpr Rin rinOfField(int16_t field) { return Rin(static_cast<float>(field)); }

// A typed RIN: the numeric value of `text` (blanks skipped, a text without a number gives 0), narrowed to
// single precision; beyond its range, infinite.
Rin rinOfText(std::string_view text);

// The record number of a floating-point value: the nearest whole number, halves to the even neighbour.
// Values at or beyond 2^63 give UINT64_MAX (a record beyond any file); 0 and below give 0.
uint64_t recordNumberOf(double value);

}  // namespace gorven
