/*
 * Turns stored fields into the values that stand on GEDCOM lines. Text pieces are expected to have
 * gone through gedcomText first, so the name and place functions can tell a missing piece by its
 * being empty. A date is unpacked into its fields and written as a plain GEDCOM date, or, where
 * GEDCOM has no form for it, as an interpreted date that carries the charts' text along. The
 * functions share constant tables and keep no state between calls.
 */
#include "gedcom/gedcom_values.h"

#include <algorithm>
#include <array>

#include "db/dates.h"
#include "platform/base/cp437.h"

namespace gorven {
namespace {

// Indexed by the qualifier of DateFields, 0 to 3; 2 is a plain date and adds no word.
constexpr std::array<std::string_view, 4> kQualifiers = {"BEF ", "ABT ", "", "AFT "};
// The empty entry 0 lets a month from 1 to 12 index the table directly.
constexpr std::array<std::string_view, 13> kMonths = {"",    "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool namesMonth(int month) { return month >= 1 && month <= 12; }

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The day, the month and the year (with the next year's last two digits for an offset of 1), as far as
// GEDCOM can write them: a day only with its month.
std::string dayMonthYear(const DateFields& f) {
  std::string text;
  if (namesMonth(f.month)) {
    if (f.day != 0) text += std::to_string(f.day) + " ";
    text += std::string(kMonths[static_cast<size_t>(f.month)]) + " ";
  }
  text += std::to_string(f.year);
  // The remainder is padded to two digits, so 1799 with an offset of 1 gives "1799/00".
  if (f.offset == 1) text += "/" + twoDigits((f.year + 1) % 100);
  return text;
}

}  // namespace

std::string gedcomText(std::string_view storedText) {
  const std::string utf8 = cp437ToUtf8(storedText);
  const size_t first = utf8.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t last = utf8.find_last_not_of(' ');
  std::string text;
  for (char c : std::string_view(utf8).substr(first, last + 1 - first)) {
    text += c;
    if (c == '@') text += '@';
  }
  return text;
}

std::string gedcomGivenNames(std::string_view given1, std::string_view given2) {
  std::string names(given1);
  if (!names.empty() && !given2.empty()) names += ' ';
  names += given2;
  return names;
}

std::string gedcomName(std::string_view surname, std::string_view given1, std::string_view given2) {
  if (surname.empty() && given1.empty() && given2.empty()) return "";
  // The slashes mark the surname, so none of a piece's own may stand between them or before them.
  const auto withoutSlashes = [](std::string piece) {
    std::replace(piece.begin(), piece.end(), '/', ' ');
    return piece;
  };
  const std::string given = withoutSlashes(gedcomGivenNames(given1, given2));
  return given + (given.empty() ? "/" : " /") + withoutSlashes(std::string(surname)) + "/";
}

std::string gedcomPlace(std::string_view piece1, std::string_view piece2, std::string_view piece3) {
  const std::array<std::string_view, 3> pieces = {piece1, piece2, piece3};
  size_t count = pieces.size();
  while (count > 0 && pieces[count - 1].empty()) --count;
  std::string place;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) place += ", ";
    place += pieces[i];
  }
  return place;
}

std::string gedcomDate(const PackedDate& date) {
  const DateFields f = decodeDate(date);
  if (!isShownDate(f)) return "";
  // Without a day, a month outside 1 to 12 is no hindrance, since dayMonthYear leaves it out; with
  // a day, the day would be lost as well, so such a date goes out as INT.
  const bool writable = f.offset <= 1 && (f.day == 0 || namesMonth(f.month));
  if (writable) return std::string(kQualifiers[static_cast<size_t>(f.qualifier)]) + dayMonthYear(f);
  // The date after INT has neither the qualifier nor an offset above 1; the phrase is what can
  // still carry them.
  return "INT " + dayMonthYear(f) + " (" + singleBlanks(formatDate(date)) + ")";
}

std::string gedcomExactDate(int year, int month, int day) {
  return std::to_string(day) + " " + std::string(kMonths[static_cast<size_t>(month)]) + " " +
         std::to_string(year);
}

std::string gedcomTime(int hour, int minute, int second) {
  return twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second);
}

}  // namespace gorven
