#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace gorven {

// An exact value n / 2^e, n a whole number of any size: the coefficients of kinship are sums of powers of
// 1/2. Kept in lowest terms (n odd unless e is 0), so that equal values are equal objects.
class BinaryFraction {
 public:
  BinaryFraction() = default;
  // numerator / 2^exponent.
  BinaryFraction(mpz_class numerator, uint64_t exponent);
  static BinaryFraction whole(long value) { return BinaryFraction(mpz_class(value), 0); }

  const mpz_class& numerator() const { return numerator_; }
  // The denominator is 2^exponent().
  uint64_t exponent() const { return exponent_; }
  bool isZero() const { return numerator_ == 0; }

  BinaryFraction& operator+=(const BinaryFraction& other);
  BinaryFraction& operator-=(const BinaryFraction& other);
  friend BinaryFraction operator+(BinaryFraction a, const BinaryFraction& b) { return a += b; }
  friend BinaryFraction operator-(BinaryFraction a, const BinaryFraction& b) { return a -= b; }
  friend BinaryFraction operator*(const BinaryFraction& a, const BinaryFraction& b);
  // The value divided by 2^k.
  BinaryFraction shiftedDown(uint64_t k) const;

  friend bool operator==(const BinaryFraction& a, const BinaryFraction& b) {
    return a.exponent_ == b.exponent_ && a.numerator_ == b.numerator_;
  }
  friend int compare(const BinaryFraction& a, const BinaryFraction& b);

  // "0", "1", "5/8": the numerator over the power of two in decimal digits.
  std::string fractionText() const;
  // The value as a floating-point number of GMP's of `bits` bits of precision, exact for a fraction of no
  // more bits; the exponent of a GMP number has no practical bound, so 2^-40000 is still told.
  mpf_class value(mp_bitcnt_t bits = 128) const;

 private:
  void normalize();

  mpz_class numerator_;
  uint64_t exponent_ = 0;
};

// `value` as a percentage with 4 significant digits: "6.250%", "0.09766%", "100.0%", "0%"; below
// 0.0001% in the form of a power of ten, "9.095e-11%".
std::string percentText(const mpf_class& value);
// `value` as a JSON number with 17 significant digits at most: "0.0625", "1.1368683772161603e-13", "0".
std::string decimalText(const mpf_class& value);

}  // namespace gorven
