#include "platform/base/number_to_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gorven {

namespace {

// Every whole double below 2^53 is exact, so its digits can be written without an exponent.
constexpr double kLargestExactWhole = 9007199254740992.0;

// Appends the digits of `magnitude`. A chart writes two numbers for every entry, nearly always whole, which
// the round trip through a whole number tells without std::floor.
void appendDigits(std::string& text, double magnitude) {
  char buffer[64];
  if (magnitude < kLargestExactWhole && static_cast<double>(static_cast<uint64_t>(magnitude)) == magnitude) {
    std::to_chars_result whole =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(magnitude));
    text.append(buffer, whole.ptr);
    return;
  }
  std::to_chars_result result =
      magnitude <= std::numeric_limits<float>::max()
          ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude))
          : std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  // A fraction below 1 is written without the zero before its point, as ".6".
  const bool leadingZero = result.ptr - buffer > 1 && buffer[0] == '0' && buffer[1] == '.';
  text.append(buffer + (leadingZero ? 1 : 0), result.ptr);
}

}  // namespace

std::string numberInText(double value) {
  std::string text;
  appendNumberInText(text, value);
  return text;
}

void appendNumberInText(std::string& text, double value) {
  text += value < 0 ? '-' : ' ';
  appendDigits(text, std::fabs(value));
}

void appendBareNumber(std::string& text, double value) {
  if (value < 0) text += '-';
  appendDigits(text, std::fabs(value));
}

std::string bareNumber(double value) {
  std::string text;
  appendBareNumber(text, value);
  return text;
}

std::string plainNumber(double value) { return numberInText(value) + " "; }

std::string groupedCount(uint64_t count) {
  std::string digits = std::to_string(count);
  for (size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, ",");
  return digits;
}

}  // namespace gorven
