#include "family/date.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace gorven {
namespace {

constexpr std::array<std::string_view, 13> kMonthTexts = {
    "", " Jan", " Feb", " Mar", " Apr", " May", " Jun", " Jul", " Aug", " Sep", " Oct", " Nov", " Dec"};

constexpr std::string_view qualifierText(DateQualifier qualifier) {
  switch (qualifier) {
    case DateQualifier::kBefore:
      return " Bef ";
    case DateQualifier::kAbout:
      return " Abt ";
    case DateQualifier::kAfter:
      return " Aft ";
    case DateQualifier::kPlain:
      break;
  }
  return "";
}

std::string_view monthText(int month) {
  return month >= 0 && month < static_cast<int>(kMonthTexts.size()) ? kMonthTexts[static_cast<size_t>(month)]
                                                                    : "";
}

// The most characters a number takes, "-2147483648".
constexpr size_t kLongestNumber = 11;
// A qualifier, a day, a month and two years: a stored date gives at most 22 characters, " Aft  31 Dec
// 4095/4350".
constexpr size_t kLongestText = 5 + 1 + kLongestNumber + 4 + 1 + kLongestNumber + 1 + kLongestNumber;

// Writes `separator` and the decimal digits of `value` at `out`; returns the end.
char* writeNumber(char separator, int value, char* out) {
  *out++ = separator;
  return std::to_chars(out, out + kLongestNumber, value).ptr;
}

char* writeText(std::string_view piece, char* out) { return std::copy(piece.begin(), piece.end(), out); }

}  // namespace

std::string dateText(const Date& date) {
  std::string text;
  dateText(date, text);
  return text;
}

// The text is put together in place and handed to `text` whole: a chart formats two dates for every entry.
void dateText(const Date& date, std::string& text) {
  if (!date.text.empty()) {
    text = date.text;
    return;
  }
  text.clear();
  if (date.year == 0) return;
  char characters[kLongestText];
  char* end = writeText(qualifierText(date.qualifier), characters);
  if (date.day != 0) end = writeNumber(' ', date.day, end);
  end = writeText(monthText(date.month), end);
  end = writeNumber(' ', date.year, end);
  if (date.secondYear != 0) end = writeNumber('/', date.secondYear, end);
  text.assign(characters, end);
}

std::string singleBlanks(std::string_view dateText) {
  std::string single;
  for (char c : dateText) {
    if (c != ' ' || (!single.empty() && single.back() != ' ')) single += c;
  }
  if (!single.empty() && single.back() == ' ') single.pop_back();
  return single;
}

}  // namespace gorven
