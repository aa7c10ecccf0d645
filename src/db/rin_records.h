#pragma once

#include <cstdint>

#include "family/rin.h"

namespace gorven {

// How the PAF files hold a RIN: the individual with RIN r is record r + 1 of indiv2.dat, and a marriage
// record names its husband and wife by their RINs in 16-bit fields.

// The RIN of a marriage record's husband or wife field, the field's 16-bit value as it is stored.
constexpr Rin rinOfField(int16_t field) { return Rin(static_cast<float>(field)); }
// The RIN as a record's field holds it. REQUIRES: the RIN of a field (rinOfField).
constexpr int16_t fieldOf(Rin rin) { return static_cast<int16_t>(rin.value()); }

// The record of indiv2.dat that holds the individual: RIN + 1, taken to the nearest whole number (halves
// to the even neighbour); 0, a record that is never valid, for a RIN of -0.5 and below.
uint64_t recordNumberOf(Rin rin);

// The record number of a floating-point value: the nearest whole number, halves to the even neighbour.
// Values at or beyond 2^63 give UINT64_MAX (a record beyond any file); 0 and below give 0.
uint64_t recordNumberOf(double value);

}  // namespace gorven
