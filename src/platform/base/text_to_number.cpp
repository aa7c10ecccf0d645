#include "platform/base/text_to_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace gorven {
namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The value of a hexadecimal or octal digit, or -1 when `c` is not a digit of that base.
int digitValue(char c, int base) {
  int value = isDigit(c)               ? c - '0'
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                       : -1;
  return value < base ? value : -1;
}

// Reads the digits of `base` from `pos` on; a run too long for a double gives infinity, never a failure.
double wholeNumber(const std::string& text, size_t pos, int base) {
  double value = 0;
  for (; pos < text.size() && digitValue(text[pos], base) >= 0; ++pos) {
    value = value * base + digitValue(text[pos], base);
  }
  return value;
}

// "&H1F" is hexadecimal; "&O17" and "&17" are octal.
double ampersandNumber(const std::string& text) {
  if (text.size() > 1 && (text[1] == 'H' || text[1] == 'h')) return wholeNumber(text, 2, 16);
  if (text.size() > 1 && (text[1] == 'O' || text[1] == 'o')) return wholeNumber(text, 2, 8);
  return wholeNumber(text, 1, 8);
}

// The parts of a decimal number, gathered so that the conversion itself is exact and locale-free.
struct DecimalParts {
  bool negative = false;
  std::string digits;      // the mantissa digits, the decimal point left out
  long pointPosition = 0;  // how many of `digits` stand before the decimal point
  long exponent = 0;       // saturated, so that a huge exponent cannot overflow
};

// The exponent digits are summed up to a bound far beyond the range of a double, so that no text can
// overflow the sum.
long readExponent(const std::string& text, size_t* pos) {
  constexpr long kBound = 1000000;
  bool negative = false;
  if (*pos < text.size() && (text[*pos] == '+' || text[*pos] == '-')) negative = text[(*pos)++] == '-';
  long value = 0;
  for (; *pos < text.size() && isDigit(text[*pos]); ++*pos) {
    value = std::min(kBound, value * 10 + (text[*pos] - '0'));
  }
  return negative ? -value : value;
}

// Gathers the parts of the number at the start of `text`; false when no digit starts it.
bool readDecimal(const std::string& text, DecimalParts* parts) {
  size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) parts->negative = text[pos++] == '-';
  for (; pos < text.size() && isDigit(text[pos]); ++pos) parts->digits += text[pos];
  parts->pointPosition = static_cast<long>(parts->digits.size());
  if (pos < text.size() && text[pos] == '.') {
    for (++pos; pos < text.size() && isDigit(text[pos]); ++pos) parts->digits += text[pos];
  }
  if (parts->digits.empty()) return false;
  if (pos < text.size() && isExponentMark(text[pos])) {
    ++pos;
    parts->exponent = readExponent(text, &pos);
  }
  return true;
}

// A number too large for a double gives infinity (with its sign); one too small gives 0.
double decimalValue(const DecimalParts& parts) {
  size_t first = parts.digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  std::string normal =
      parts.digits.substr(first) + "e" +
      std::to_string(parts.exponent + parts.pointPosition - static_cast<long>(parts.digits.size()));
  double value = 0;
  if (std::from_chars(normal.data(), normal.data() + normal.size(), value).ec ==
      std::errc::result_out_of_range) {
    // The magnitude is 10 to the power of the leading digit's place plus the exponent.
    long magnitude = parts.pointPosition - static_cast<long>(first) + parts.exponent;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return parts.negative ? -value : value;
}

}  // namespace

double numericValue(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (!isSkipped(c)) kept += c;
  }
  if (!kept.empty() && kept.front() == '&') return ampersandNumber(kept);
  DecimalParts parts;
  return readDecimal(kept, &parts) ? decimalValue(parts) : 0.0;
}

// A text of at most this length without an exponent holds no number below 1e-300, so none that a double
// cannot tell from 0.
constexpr size_t kLongestPlainText = 300;

bool hasPositiveValue(std::string_view text) {
  size_t pos = 0;
  // The next character that is not skipped; a NUL byte, which also ends a number, after the text's end.
  const auto next = [&] {
    while (pos < text.size() && isSkipped(text[pos])) ++pos;
    return pos < text.size() ? text[pos++] : '\0';
  };
  char c = next();
  if (c == '&' || text.size() > kLongestPlainText) return numericValue(text) > 0;
  // A minus sign gives a negative number, -0 or no number at all.
  if (c == '-') return false;
  if (c == '+') c = next();
  bool nonZero = false;
  for (; isDigit(c); c = next()) nonZero = nonZero || c != '0';
  if (c == '.') {
    for (c = next(); isDigit(c); c = next()) nonZero = nonZero || c != '0';
  }
  // No digit, or only zeros: 0, whatever follows. An exponent can take the number beyond a double's range.
  if (!nonZero) return false;
  return isExponentMark(c) ? numericValue(text) > 0 : true;
}

}  // namespace gorven
