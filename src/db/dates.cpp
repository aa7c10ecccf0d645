#include "db/dates.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace gorven {
namespace {

// Month values 13 to 31 name no month and print no month text.
constexpr std::array<std::string_view, 13> kMonthTexts = {
    "", " Jan", " Feb", " Mar", " Apr", " May", " Jun", " Jul", " Aug", " Sep", " Oct", " Nov", " Dec"};

// Qualifier 2 is a plain date; a stored 0 means before.
constexpr std::array<std::string_view, 4> kQualifierTexts = {" Bef ", " Abt ", "", " Aft "};

std::string_view monthText(int month) {
  return month < static_cast<int>(kMonthTexts.size()) ? kMonthTexts[static_cast<size_t>(month)] : "";
}

// The longest text, " Aft  31 Dec 4095/4350", has 22 characters: a year has 12 bits, so it and its
// second year have at most 4 digits.
constexpr size_t kLongestText = 22;

// Writes `separator` and the decimal digits of `value` (0 to 9999) at `out`; returns the end.
char* writeNumber(char separator, int value, char* out) {
  *out++ = separator;
  return std::to_chars(out, out + 4, value).ptr;
}

char* writeText(std::string_view piece, char* out) { return std::copy(piece.begin(), piece.end(), out); }

}  // namespace

DateFields decodeDate(const PackedDate& date) {
  DateFields fields;
  fields.year = date[0] * 16 + (date[1] >> 4);
  fields.month = (date[1] & 0x0F) * 2 + (date[2] >> 7);
  fields.day = (date[2] & 0x7C) >> 2;
  fields.qualifier = date[2] & 0x03;
  fields.offset = date[3];
  return fields;
}

// The stored date is one big-endian 32-bit number: year 12 bits, month 5, day 5, qualifier 2, offset 8.
PackedDate encodeDate(const DateFields& fields) {
  const uint32_t value = static_cast<uint32_t>(fields.year) << 20 |
                         static_cast<uint32_t>(fields.month) << 15 | static_cast<uint32_t>(fields.day) << 10 |
                         static_cast<uint32_t>(fields.qualifier) << 8 | static_cast<uint32_t>(fields.offset);
  return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

bool isShownDate(const DateFields& fields) { return fields.year != 0; }

std::string formatDate(const PackedDate& date) {
  std::string text;
  formatDate(date, text);
  return text;
}

// The text is put together in place and handed to `text` whole: a chart formats two dates for every entry.
std::string singleBlanks(std::string_view dateText) {
  std::string single;
  for (char c : dateText) {
    if (c != ' ' || (!single.empty() && single.back() != ' ')) single += c;
  }
  if (!single.empty() && single.back() == ' ') single.pop_back();
  return single;
}

void formatDate(const PackedDate& date, std::string& text) {
  text.clear();
  const DateFields f = decodeDate(date);
  if (!isShownDate(f)) return;
  char characters[kLongestText];
  char* end = writeText(kQualifierTexts[static_cast<size_t>(f.qualifier)], characters);
  if (f.day != 0) end = writeNumber(' ', f.day, end);
  end = writeText(monthText(f.month), end);
  end = writeNumber(' ', f.year, end);
  if (f.offset != 0) end = writeNumber('/', f.year + f.offset, end);
  text.assign(characters, end);
}

}  // namespace gorven
