/*
 * Reads the value of a GEDCOM date line into a GedcomDate and turns a GedcomDate into the text a
 * chart shows. parseGedcomDate splits the value into words and tries the forms of the grammar; a
 * value that fits none is kept as raw text instead of being refused. chartDateText goes through
 * DateFields and formatDate where PAF's fields can hold the date, and spells it out otherwise.
 * When a parsed date has a phrase that is itself a date in the charts' words, the phrase is shown
 * in its place, which brings back what the export had to write as INT.
 */
#include "gedcom_source/gedcom_dates.h"

#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "db/dates.h"

namespace gorven {
namespace {

// In all three tables a month's number is its place plus 1; monthIn and monthWord both count on
// that, so the order must not change.
constexpr std::array<std::string_view, 12> kGregorianMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 13> kHebrewMonths = {"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                                                            "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
constexpr std::array<std::string_view, 13> kFrenchMonths = {
    "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};

// The last year a PAF date holds.
constexpr int kLastPafYear = 4095;

// A run of blanks and tabs gives one blank. At the front it gives none, as the result is still
// empty, and the one left by a run at the end is taken off last. A text of blanks alone comes out
// empty, which the callers take as no phrase.
std::string singleBlanked(std::string_view text) {
  std::string result;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t';
    if (!blank) {
      result += c;
    } else if (!result.empty() && result.back() != ' ') {
      result += ' ';
    }
  }
  if (!result.empty() && result.back() == ' ') result.pop_back();
  return result;
}

// A word of a date value, compared with the standard's words in capitals without regard to case.
struct Word {
  std::string_view text;

  // Only the word's own letters are raised, so `capitals` must be in capitals already; a small
  // letter there would match nothing.
  bool operator==(std::string_view capitals) const {
    if (text.size() != capitals.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      if (std::toupper(static_cast<unsigned char>(text[i])) != capitals[i]) return false;
    }
    return true;
  }
  bool startsWith(char c) const { return !text.empty() && text.front() == c; }
  // Lets a word be handed straight to numberOf and yearOf, which take plain views.
  operator std::string_view() const { return text; }  // NOLINT(google-explicit-constructor)
};

// The words of a value, as many as a date can hold; a calendar escape ("@#DFRENCH R@") is one word, blank
// and all.
class Words {
 public:
  explicit Words(std::string_view value) {
    size_t pos = 0;
    while (pos < value.size()) {
      if (value[pos] == ' ' || value[pos] == '\t') {
        ++pos;
        continue;
      }
      size_t end = value.find_first_of(" \t", pos);
      // A calendar escape ends at its closing "@" and not at the next blank, so "@#DFRENCH R@ 3
      // VEND 4" gives four words. Text directly after the "@" starts a new word. An escape that is
      // not closed ends at a blank like other words.
      if (value.substr(pos).starts_with("@#")) {
        const size_t close = value.find('@', pos + 2);
        if (close != std::string_view::npos) end = close + 1;
      }
      if (end == std::string_view::npos) end = value.size();
      // Reached only when a further word has been found, so 16 words still fit and the 17th sets
      // tooMany_.
      if (count_ == words_.size()) {
        tooMany_ = true;
        return;
      }
      words_[count_++] = Word{value.substr(pos, end - pos)};
      pos = end;
    }
  }

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Word& operator[](size_t i) const { return words_[i]; }
  // True when the value has more words than any date: it is none.
  bool tooMany() const { return tooMany_; }

 private:
  // Views into the value given to the constructor, which must outlive this object.
  std::array<Word, 16> words_{};
  size_t count_ = 0;
  bool tooMany_ = false;
};

std::optional<int> numberOf(std::string_view word) {
  // Nine digits, at most 999999999, fit a 32-bit int, so the sum below cannot overflow. A sign is
  // no digit and makes the word no number.
  if (word.empty() || word.size() > 9) return std::nullopt;
  int number = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

// Gives 0 for a word that is not in the table, which callers also use to ask whether a word is a
// month at all.
template <size_t N>
int monthIn(const std::array<std::string_view, N>& months, const Word& word) {
  for (size_t i = 0; i < N; ++i) {
    if (word == months[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

int monthOf(Calendar calendar, const Word& word) {
  switch (calendar) {
    case Calendar::kHebrew:
      return monthIn(kHebrewMonths, word);
    case Calendar::kFrench:
      return monthIn(kFrenchMonths, word);
    // Julian dates and those of an unknown calendar use the Gregorian month names.
    default:
      return monthIn(kGregorianMonths, word);
  }
}

// Takes both the "@#D...@" escapes and the bare calendar words of GEDCOM 7. None means the word is
// no calendar, and readDate then reads it as part of the date itself.
std::optional<Calendar> calendarOf(const Word& word) {
  if (word == "@#DGREGORIAN@" || word == "GREGORIAN") return Calendar::kGregorian;
  if (word == "@#DJULIAN@" || word == "JULIAN") return Calendar::kJulian;
  if (word == "@#DHEBREW@" || word == "HEBREW") return Calendar::kHebrew;
  if (word == "@#DFRENCH R@" || word == "FRENCH_R") return Calendar::kFrench;
  if (word == "@#DROMAN@" || word == "@#DUNKNOWN@") return Calendar::kUnknown;
  return std::nullopt;
}

bool isEpoch(const Word& word) { return word == "B.C." || word == "BC" || word == "BCE" || word == "(B.C.)"; }

// The year of a word, with its dual year: "1750", "1750/51" (the next year whose last two digits these
// are), "1750/1751".
std::optional<CalendarDate> yearOf(std::string_view word) {
  CalendarDate date;
  const size_t slash = word.find('/');
  // Without a slash the position is npos and substr takes the whole word.
  const std::optional<int> year = numberOf(word.substr(0, slash));
  if (!year) return std::nullopt;
  date.year = *year;
  if (slash == std::string_view::npos) return date;
  const std::string_view second = word.substr(slash + 1);
  const std::optional<int> digits = numberOf(second);
  if (!digits) return std::nullopt;
  if (second.size() == 2) {
    // Puts the two digits into the first year's century: 1750/51 gives 1750 - 50 + 51 = 1751. For
    // 1799/00 that gives 1700, which is not after 1799, so a century is added and the second year
    // is 1800.
    date.dualYear = *year - *year % 100 + *digits;
    if (date.dualYear <= *year) date.dualYear += 100;
  } else if (*digits > *year) {
    // A second part of any other length is taken as a full year and must be later than the first,
    // so "1750/1" is no year.
    date.dualYear = *digits;
  } else {
    return std::nullopt;
  }
  return date;
}

// Reads one date from words[*pos] on: [calendar] [[day] month] year [epoch].
std::optional<CalendarDate> readDate(const Words& words, size_t* pos) {
  // Moves ahead of *pos, which is set only on success; a failed read leaves the caller's position
  // as it was.
  size_t at = *pos;
  Calendar calendar = Calendar::kGregorian;
  if (at < words.size()) {
    if (const auto named = calendarOf(words[at])) {
      calendar = *named;
      ++at;
    }
  }
  int day = 0;
  int month = 0;
  // A number is a day only when a month follows it and a further word is left for the year. In "12
  // 1750" the 12 is therefore read as the year, and the 1750 left over makes the caller reject the
  // value.
  if (at + 2 < words.size() && numberOf(words[at]) && monthOf(calendar, words[at + 1]) != 0) {
    day = *numberOf(words[at]);
    // The limit is 31 for every month and calendar; the length of the month itself is not looked
    // at.
    if (day < 1 || day > 31) return std::nullopt;
    at += 1;
  }
  if (at < words.size() && monthOf(calendar, words[at]) != 0) month = monthOf(calendar, words[at++]);
  // A month with nothing after it, such as "FEB" alone, is no date.
  if (at >= words.size()) return std::nullopt;
  std::optional<CalendarDate> date = yearOf(words[at++]);
  if (!date) return std::nullopt;
  date->calendar = calendar;
  date->day = day;
  date->month = month;
  if (at < words.size() && isEpoch(words[at])) {
    date->beforeCommonEra = true;
    ++at;
  }
  *pos = at;
  return date;
}

// The text between the first "(" and the last ")" of `value`, when nothing but blanks follows it; none
// without them.
std::optional<std::string_view> phraseIn(std::string_view value) {
  // Taking the first "(" and the last ")" keeps inner parentheses: "(near (old) church)" gives
  // "near (old) church".
  const size_t open = value.find('(');
  const size_t close = value.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  if (value.find_first_not_of(" \t", close + 1) != std::string_view::npos) return std::nullopt;
  return value.substr(open + 1, close - open - 1);
}

struct Keyword {
  std::string_view word;
  DateForm form;
};
// The words that stand before exactly one date. BET and FROM, which can lead to a second date, and
// INT, which can bring a phrase, are handled apart.
constexpr std::array<Keyword, 6> kSingleDateKeywords = {{{"ABT", DateForm::kAbout},
                                                         {"CAL", DateForm::kCalculated},
                                                         {"EST", DateForm::kEstimated},
                                                         {"BEF", DateForm::kBefore},
                                                         {"AFT", DateForm::kAfter},
                                                         {"TO", DateForm::kTo}}};

// Reads the words of a value that is no phrase; false when they are outside the grammar.
bool readWords(const Words& words, GedcomDate* date) {
  // Needs at least one word; parseGedcomDate has dealt with an empty value before. When this
  // returns false, `date` may be partly filled, so the caller has to start again with a fresh one.
  size_t pos = 0;
  date->form = DateForm::kDate;
  if (words[0] == "BET" || words[0] == "FROM") {
    const bool between = words[0] == "BET";
    pos = 1;
    const auto first = readDate(words, &pos);
    if (!first) return false;
    date->first = *first;
    date->form = between ? DateForm::kBetween : DateForm::kFrom;
    // FROM may stand with one date, BET may not: "BET 1750" is outside the grammar.
    if (pos == words.size()) return !between;
    if (words[pos] != (between ? "AND" : "TO")) return false;
    ++pos;
    const auto second = readDate(words, &pos);
    if (!second) return false;
    date->second = *second;
    if (!between) date->form = DateForm::kFromTo;
    return pos == words.size();
  }
  for (const Keyword& keyword : kSingleDateKeywords) {
    if (words[0] == keyword.word) {
      date->form = keyword.form;
      pos = 1;
    }
  }
  const auto first = readDate(words, &pos);
  if (!first) return false;
  date->first = *first;
  // A date at the front is not enough, as every word must be used: "ABT 1750 OR 1751" yields 1750
  // but is rejected for the two words after it.
  return pos == words.size();
}

// --- The chart's text.

// PAF's form: a Gregorian date of years 1 to 4095 with at most a dual year 1 to 255 years on, plain or
// with BEF, ABT or AFT.
std::optional<DateFields> pafFields(DateForm form, const CalendarDate& date) {
  static constexpr std::array<std::pair<DateForm, int>, 4> kQualifiers = {
      {{DateForm::kBefore, 0}, {DateForm::kAbout, 1}, {DateForm::kDate, 2}, {DateForm::kAfter, 3}}};
  // A dualYear of 0 means there is none. 1750/1751 gives an offset of 1, 1750/1760 one of 10.
  const int offset = date.dualYear == 0 ? 0 : date.dualYear - date.year;
  if (date.calendar != Calendar::kGregorian || date.beforeCommonEra || date.year < 1 ||
      date.year > kLastPafYear || offset < 0 || offset > 255 || date.month > 12) {
    return std::nullopt;
  }
  for (const auto& [qualified, qualifier] : kQualifiers) {
    if (qualified == form) return DateFields{date.year, date.month, date.day, qualifier, offset};
  }
  // Calculated and estimated dates, TO and the ranges have no qualifier here, so dateWords spells
  // them out.
  return std::nullopt;
}

// A date in the charts' own words with single blanks: [Bef|Abt|Aft] [day] [Mon] year[/second year].
std::optional<DateFields> chartWordsDate(std::string_view text) {
  static constexpr std::array<std::string_view, 3> kQualifierWords = {"BEF", "ABT", "AFT"};
  const Words words(text);
  size_t pos = 0;
  DateFields fields;
  for (size_t q = 0; q < kQualifierWords.size(); ++q) {
    if (pos < words.size() && words[pos] == kQualifierWords[q]) {
      // The places 0, 1 and 2 in the word list become the qualifiers 0, 1 and 3, because 2 stands
      // for a plain date.
      fields.qualifier = q == 0 ? 0 : q == 1 ? 1 : 3;
      ++pos;
      break;
    }
  }
  // Then a year alone, a month and a year, a day and a year, or a day, a month and a year.
  const size_t left = words.size() - pos;
  // Two words are a day and a year when the first is no month: "21 1845" gives day 21 and no
  // month. The grammar of readDate has no such form, but the charts do, and gedcomDate writes it
  // into the phrase.
  if (left == 3 || (left == 2 && monthOf(Calendar::kGregorian, words[pos]) == 0)) {
    const std::optional<int> day = numberOf(words[pos++]);
    if (!day || *day < 1 || *day > 31) return std::nullopt;
    fields.day = *day;
  }
  if (words.size() - pos == 2) {
    fields.month = monthOf(Calendar::kGregorian, words[pos++]);
    if (fields.month == 0) return std::nullopt;
  }
  // Also turns away an empty text, a qualifier alone, and four or more words after the qualifier.
  // That is how an ordinary phrase is told from a date.
  if (words.size() - pos != 1) return std::nullopt;
  const std::string_view last = words[pos];
  const size_t slash = last.find('/');
  const std::optional<int> year = numberOf(last.substr(0, slash));
  if (!year || *year < 1 || *year > kLastPafYear) return std::nullopt;
  fields.year = *year;
  if (slash != std::string_view::npos) {
    const std::optional<int> second = numberOf(last.substr(slash + 1));
    // The second year is written in full here, unlike in yearOf: "1750/1751" gives an offset of 1,
    // while "1750/51" is refused because 51 is not after 1750.
    if (!second || *second <= *year || *second - *year > 255) return std::nullopt;
    fields.offset = *second - *year;
  }
  return fields;
}

std::string_view calendarName(Calendar calendar) {
  switch (calendar) {
    case Calendar::kJulian:
      return " (Julian)";
    case Calendar::kHebrew:
      return " (Hebrew)";
    case Calendar::kFrench:
      return " (French Republican)";
    case Calendar::kUnknown:
      return " (calendar unknown)";
    case Calendar::kGregorian:
      break;
  }
  return "";
}

// A month as the charts write one: its capital and the rest in small letters ("Jan", "Tsh", "Vend").
std::string monthWord(const CalendarDate& date) {
  std::string_view code;
  // A month of 0 would wrap round to a huge index; calendarDateWords calls this only when the
  // month is not 0. The calendar must be the one the month was read with, since the French and
  // Hebrew tables have a 13th entry that the Gregorian one lacks.
  const auto index = static_cast<size_t>(date.month - 1);
  switch (date.calendar) {
    case Calendar::kHebrew:
      code = kHebrewMonths[index];
      break;
    case Calendar::kFrench:
      code = kFrenchMonths[index];
      break;
    default:
      code = kGregorianMonths[index];
  }
  std::string word(code);
  for (size_t i = 1; i < word.size(); ++i) word[i] = static_cast<char>(std::tolower(word[i]));
  return word;
}

// "5 Jan 1750/1751", "44 B.C.", "12 Tsh 5770 (Hebrew)".
std::string calendarDateWords(const CalendarDate& date) {
  std::string text;
  if (date.day != 0) text += std::to_string(date.day) + " ";
  if (date.month != 0) text += monthWord(date) + " ";
  text += std::to_string(date.year);
  if (date.dualYear != 0) text += "/" + std::to_string(date.dualYear);
  if (date.beforeCommonEra) text += " B.C.";
  text += calendarName(date.calendar);
  return text;
}

std::string_view formWord(DateForm form) {
  switch (form) {
    case DateForm::kAbout:
      return "Abt ";
    case DateForm::kCalculated:
      return "Cal ";
    case DateForm::kEstimated:
      return "Est ";
    case DateForm::kBefore:
      return "Bef ";
    case DateForm::kAfter:
      return "Aft ";
    case DateForm::kBetween:
    case DateForm::kFrom:
    case DateForm::kFromTo:
      return form == DateForm::kBetween ? "Bet " : "From ";
    case DateForm::kTo:
      return "To ";
    default:
      return "";
  }
}

// The date without its phrase, in the chart's form where it has one.
std::string dateWords(const GedcomDate& date) {
  // pafFields knows no qualifier for kInterpreted, so an interpreted date is treated as a plain
  // one and can still take PAF's form.
  const DateForm form = date.form == DateForm::kInterpreted ? DateForm::kDate : date.form;
  if (const auto fields = pafFields(form, date.first)) return formatDate(encodeDate(*fields));
  // Starts with a blank, as the phrase and the raw text in chartDateText do. "CAL 1750" gives "
  // Cal 1750", and "BET 1750 AND 1760" gives " Bet 1750 and 1760".
  std::string text = " " + std::string(formWord(form)) + calendarDateWords(date.first);
  if (form == DateForm::kBetween) text += " and " + calendarDateWords(date.second);
  if (form == DateForm::kFromTo) text += " to " + calendarDateWords(date.second);
  return text;
}

}  // namespace

GedcomDate parseGedcomDate(std::string_view value, std::string_view phrase) {
  GedcomDate date;
  date.text = value;
  date.phrase = phrase;
  const Words words(value);
  if (words.empty()) {
    // With no value, the phrase handed in decides: one that is more than blanks is shown by
    // itself.
    date.form = singleBlanked(phrase).empty() ? DateForm::kNone : DateForm::kPhrase;
    return date;
  }
  if (words.tooMany()) {
    date.form = DateForm::kText;
    return date;
  }
  if (words[0].startsWith('(')) {
    // An opening "(" without a fitting end falls through, fails as a date further down and is kept
    // as text.
    if (const auto alone = phraseIn(value)) {
      date.form = DateForm::kPhrase;
      date.phrase = *alone;
      return date;
    }
  }
  if (words[0] == "INT") {
    // Cut at the "(" so that the words of the phrase are not taken for part of the date: "INT 1845
    // (21 1845)" leaves "INT 1845 ". Without a "(" the whole value is taken.
    const Words interpretedWords(value.substr(0, value.find('(')));
    size_t pos = 1;
    const auto interpreted = readDate(interpretedWords, &pos);
    if (interpreted && pos == interpretedWords.size()) {
      date.form = DateForm::kInterpreted;
      date.first = *interpreted;
      // A phrase inside the value replaces the one handed in; without one, the one handed in
      // stays.
      if (const auto intPhrase = phraseIn(value)) date.phrase = *intPhrase;
      return date;
    }
  } else if (readWords(words, &date)) {
    return date;
  }
  // readWords may have set a form and a first date before it failed, so everything is reset before
  // the value is kept as text.
  date = GedcomDate{};
  date.form = DateForm::kText;
  date.text = value;
  date.phrase = phrase;
  return date;
}

std::string chartDateText(const GedcomDate& date) {
  const std::string phrase = singleBlanked(date.phrase);
  switch (date.form) {
    case DateForm::kNone:
      return "";
    case DateForm::kPhrase:
      return " " + phrase;
    case DateForm::kText:
      return " " + singleBlanked(date.text) + (phrase.empty() ? "" : " (" + phrase + ")");
    default:
      break;
  }
  if (!phrase.empty()) {
    // For "INT 1845 (21 1845)" the parsed date is just 1845, but the phrase reads as a chart date
    // and gives the day 21 back. A phrase that is no such date follows the date in parentheses
    // instead.
    if (const auto fields = chartWordsDate(phrase)) return formatDate(encodeDate(*fields));
    return dateWords(date) + " (" + phrase + ")";
  }
  return dateWords(date);
}

}  // namespace gorven
