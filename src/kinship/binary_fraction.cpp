/*
 * Exact arithmetic on fractions over a power of two, and the texts made of them. Results pass
 * through normalize, directly or by way of the constructor, and operator== relies on that single
 * lowest form. Rounding enters only with value, whose floating-point result is the kind of number
 * percentText and decimalText take.
 */
#include "kinship/binary_fraction.h"

#include <algorithm>
#include <utility>

namespace gorven {
namespace {

// The significant digits of `value` rounded to `digits` of them, and the power of ten of the first:
// 0.0625 gives "625" and -1 (6.25 x 10^-2).
struct Digits {
  std::string digits;
  long exponent = 0;
};

// GMP's exponent puts the point before the first digit, 0.625 x 10^-1 for 0.0625; one less puts it
// after that digit, 6.25 x 10^-2. Trailing zeros are not among the digits.
Digits significantDigits(const mpf_class& value, size_t digits) {
  mp_exp_t exponent = 0;
  char* text = mpf_get_str(nullptr, &exponent, 10, digits, value.get_mpf_t());
  Digits result{text, static_cast<long>(exponent) - 1};
  // GMP allocated the text, so it must go back through GMP's own release function, which is told
  // the block's size: the digits and the closing NUL.
  void (*release)(void*, size_t) = nullptr;
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(text, result.digits.size() + 1);
  return result;
}

// The digits with the decimal point after `whole` of them (zeros added where there are fewer digits).
std::string withPoint(std::string digits, long whole) {
  // "625" with `whole` -1 gives "0.0625", and with 0 "0.625".
  if (whole <= 0) return "0." + std::string(static_cast<size_t>(-whole), '0') + digits;
  if (static_cast<size_t>(whole) >= digits.size()) {
    digits.resize(static_cast<size_t>(whole), '0');
    return digits;
  }
  return digits.substr(0, static_cast<size_t>(whole)) + "." + digits.substr(static_cast<size_t>(whole));
}

}  // namespace

BinaryFraction::BinaryFraction(mpz_class numerator, uint64_t exponent)
    : numerator_(std::move(numerator)), exponent_(exponent) {
  normalize();
}

void BinaryFraction::normalize() {
  if (numerator_ == 0) {
    exponent_ = 0;
    return;
  }
  // Zero was dealt with above because it has no set bit to find. 12/2^3 has two low zero bits and
  // becomes 3/2; 8/2 may lose only one, as the exponent must not fall below 0, and becomes 4.
  const uint64_t zeros = std::min<uint64_t>(mpz_scan1(numerator_.get_mpz_t(), 0), exponent_);
  if (zeros == 0) return;
  mpz_fdiv_q_2exp(numerator_.get_mpz_t(), numerator_.get_mpz_t(), zeros);
  exponent_ -= zeros;
}

BinaryFraction& BinaryFraction::operator+=(const BinaryFraction& other) {
  // The side with the smaller exponent is scaled up to the larger: for 1/2 + 1/8 the first
  // numerator becomes 4, giving 5/8. The other operand is const, so its scaling is done in a copy.
  if (other.exponent_ > exponent_) {
    mpz_mul_2exp(numerator_.get_mpz_t(), numerator_.get_mpz_t(), other.exponent_ - exponent_);
    exponent_ = other.exponent_;
    numerator_ += other.numerator_;
  } else {
    mpz_class aligned;
    mpz_mul_2exp(aligned.get_mpz_t(), other.numerator_.get_mpz_t(), exponent_ - other.exponent_);
    numerator_ += aligned;
  }
  normalize();
  return *this;
}

BinaryFraction& BinaryFraction::operator-=(const BinaryFraction& other) {
  mpz_class negated = -other.numerator_;
  return *this += BinaryFraction(std::move(negated), other.exponent_);
}

BinaryFraction operator*(const BinaryFraction& a, const BinaryFraction& b) {
  return BinaryFraction(a.numerator_ * b.numerator_, a.exponent_ + b.exponent_);
}

BinaryFraction BinaryFraction::shiftedDown(uint64_t k) const {
  return BinaryFraction(numerator_, exponent_ + k);
}

// Only the sign of the result has a meaning: both numerators are brought to the larger exponent
// and then compared exactly.
int compare(const BinaryFraction& a, const BinaryFraction& b) {
  mpz_class left = a.numerator_;
  mpz_class right = b.numerator_;
  if (a.exponent_ < b.exponent_) mpz_mul_2exp(left.get_mpz_t(), left.get_mpz_t(), b.exponent_ - a.exponent_);
  if (b.exponent_ < a.exponent_)
    mpz_mul_2exp(right.get_mpz_t(), right.get_mpz_t(), a.exponent_ - b.exponent_);
  return cmp(left, right);
}

std::string BinaryFraction::fractionText() const {
  if (exponent_ == 0) return numerator_.get_str();
  mpz_class denominator;
  mpz_ui_pow_ui(denominator.get_mpz_t(), 2, exponent_);
  return numerator_.get_str() + "/" + denominator.get_str();
}

mpf_class BinaryFraction::value(mp_bitcnt_t bits) const {
  mpf_class value(numerator_, bits);
  mpf_div_2exp(value.get_mpf_t(), value.get_mpf_t(), exponent_);
  return value;
}

std::string percentText(const mpf_class& value) {
  if (value == 0) return "0%";
  const Digits digits = significantDigits(value * 100, 4);
  std::string mantissa = digits.digits;
  // Puts back the trailing zeros GMP leaves out: 6.25 arrives as "625" and is shown as "6.250%".
  mantissa.resize(4, '0');
  if (digits.exponent < -4) {
    return mantissa.substr(0, 1) + "." + mantissa.substr(1) + "e" + std::to_string(digits.exponent) + "%";
  }
  return withPoint(mantissa, digits.exponent + 1) + "%";
}

std::string decimalText(const mpf_class& value) {
  if (value == 0) return "0";
  const Digits digits = significantDigits(value, 17);
  // From 10^-6 up to 17 digits before the point the number is written out. Outside that range it
  // takes a power of ten, and a single digit then gets no point, as in "1e-7".
  if (digits.exponent < -6 || digits.exponent > 16) {
    const std::string rest = digits.digits.substr(1);
    return digits.digits.substr(0, 1) + (rest.empty() ? "" : "." + rest) + "e" +
           std::to_string(digits.exponent);
  }
  return withPoint(digits.digits, digits.exponent + 1);
}

}  // namespace gorven
