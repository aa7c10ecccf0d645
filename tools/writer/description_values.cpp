/*
 * Turns the text of a description's values into numbers, places and dates, and reports bad text as
 * a failed result. A date is split at white space and its words are used up from left to right,
 * with the last one kept for the year. Days and years go through the same strict number reader.
 */
#include "tools/writer/description_values.h"

#include <array>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace gorven::writer {
namespace {

// A word's index is the qualifier stored: Bef 0, Abt 1, Aft 3. The empty entry holds index 2 open,
// and placeIn skips it.
constexpr std::array<std::string_view, 4> kQualifiers = {"Bef", "Abt", "", "Aft"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The 1-based place of `word` in `words`, or 0.
template <size_t kCount>
int placeIn(const std::array<std::string_view, kCount>& words, std::string_view word) {
  for (size_t i = 0; i < kCount; ++i) {
    if (!words[i].empty() && words[i] == word) return static_cast<int>(i + 1);
  }
  return 0;
}

Status readYear(std::string_view text, FamilyDate* date) {
  size_t slash = text.find('/');
  int secondYear = 0;
  if (!parseWholeNumber(text.substr(0, slash), &date->year) || date->year < 1) {
    return Status::IoError("bad year");
  }
  if (slash == std::string_view::npos) return Status::OK();
  if (!parseWholeNumber(text.substr(slash + 1), &secondYear) || secondYear <= date->year) {
    return Status::IoError("bad second year");
  }
  // 1750/1751 becomes year 1750 and offset 1; the check above keeps the offset positive.
  date->dualOffset = secondYear - date->year;
  return Status::OK();
}

std::vector<std::string> wordsOf(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

bool parseWholeNumber(std::string_view text, int* value) {
  auto result = std::from_chars(text.data(), text.data() + text.size(), *value);
  // A minus sign is accepted, so callers check the range. For "12a" the result is false, yet value
  // already holds 12.
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

Status parsePlace(std::string_view text, std::array<std::string, 3>* place) {
  size_t start = 0;
  for (std::string& piece : *place) {
    const size_t bar = text.find('|', start);
    piece =
        std::string(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    // Pieces not reached keep what the caller had in them. A bar after the third piece is an error
    // even when nothing follows it.
    if (bar == std::string_view::npos) return Status::OK();
    start = bar + 1;
  }
  return Status::IoError("a place has more than three pieces");
}

Status parseDate(std::string_view text, FamilyDate* date) {
  *date = FamilyDate{};
  std::vector<std::string> words = wordsOf(text);
  if (words.empty()) return Status::IoError("empty date");
  size_t next = 0;
  if (int qualifier = placeIn(kQualifiers, words[0]); qualifier != 0) {
    date->qualifier = qualifier - 1;
    ++next;
  }
  // The last word is left for the year. In "5 1850" the 5 is no month, so it is read as the day;
  // "Mar 1900" skips this step.
  if (next + 1 < words.size() && placeIn(kMonths, words[next]) == 0) {
    if (!parseWholeNumber(words[next], &date->day) || date->day < 1 || date->day > 31)
      return Status::IoError("bad day");
    ++next;
  }
  if (next + 1 < words.size()) {
    date->month = placeIn(kMonths, words[next]);
    if (date->month == 0) return Status::IoError("bad month: " + words[next]);
    ++next;
  }
  // Catches "Abt" alone, which leaves no year, and surplus words, as in "5 Jan 3 1850".
  if (next + 1 != words.size()) return Status::IoError("a date ends in its year");
  return readYear(words[next], date);
}

}  // namespace gorven::writer
