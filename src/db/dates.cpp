#include "db/dates.h"

#include <array>
#include <charconv>
#include <string_view>

namespace gorven {
namespace {

constexpr int kLastYear = 1991;

// Month values 13 to 31 name no month and print no month text.
constexpr std::array<std::string_view, 13> kMonthTexts = {
    "", " Jan", " Feb", " Mar", " Apr", " May", " Jun", " Jul", " Aug", " Sep", " Oct", " Nov", " Dec"};

// Qualifier 2 is a plain date; a stored 0 means before.
constexpr std::array<std::string_view, 4> kQualifierTexts = {" Bef ", " Abt ", "", " Aft "};

std::string_view monthText(int month) {
  return month < static_cast<int>(kMonthTexts.size()) ? kMonthTexts[static_cast<size_t>(month)] : "";
}

// Appends `separator` and the decimal digits of `value`.
void appendNumber(std::string& text, char separator, int value) {
  char digits[16];
  text += separator;
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

std::string formatDate(const PackedDate& date) {
  std::string text;
  formatDate(date, text);
  return text;
}

void formatDate(const PackedDate& date, std::string& text) {
  text.clear();
  const int year = date[0] * 16 + (date[1] >> 4);
  if (year == 0 || year > kLastYear) return;
  const int month = (date[1] & 0x0F) * 2 + (date[2] >> 7);
  const int day = (date[2] & 0x7C) >> 2;
  const int qualifier = date[2] & 0x03;
  const int offset = date[3];

  text = kQualifierTexts[static_cast<size_t>(qualifier)];
  if (day != 0) appendNumber(text, ' ', day);
  text += monthText(month);
  appendNumber(text, ' ', year);
  if (offset != 0) appendNumber(text, '/', year + offset);
}

}  // namespace gorven
