/*
 * Turns the chart texts of a person or a marriage into cards of tidied strings, and builds from
 * those the shorter forms in which names and dates are written. Only the two reading functions
 * touch the store; everything after them works on a card or a plain string. Years pass from the
 * date text through the qualifier and dual year handling into the life years, and from there into
 * the name with years. Bracketed parts are removed before initials are made, and the initials in
 * turn supply the shorter ways of writing given names.
 */
#include "pictures/person_card.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "charts/person_texts.h"
#include "platform/base/cp437.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

// The words of a text, which runs of blanks separate.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A chart's text with single blanks between its words, and without the leading comma of a place whose
// first pieces are missing.
std::string tidy(std::string_view chartText) {
  std::string text;
  for (const std::string& word : wordsOf(chartText)) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  // A text of nothing but commas and blanks has no other character to find, so the erase runs to
  // the end and leaves it empty.
  if (text.starts_with(",")) text.erase(0, text.find_first_not_of(", "));
  return text;
}

// The charts write a surname that is not known as a line to be filled in; a picture leaves it out.
std::string surnameOf(const PersonTexts& texts) {
  // An empty surname also has no character other than an underscore, so it takes the same branch
  // as a line of them.
  return texts.surname.find_first_not_of('_') == std::string::npos ? "" : tidy(texts.surname);
}

std::string givenNames(const PersonTexts& texts) {
  std::string given = descentGivenName(texts.given1);
  const std::string second = descentGivenName(texts.given2);
  if (!given.empty() && !second.empty()) given += ' ';
  return tidy(given + second);
}

// "1750/1751" as genealogists write a dual year, "1750/51".
std::string dualYear(const std::string& year) {
  const size_t slash = year.find('/');
  // Only two four-character years with the same first two digits are shortened; "1799/1800" stays
  // whole, since "1799/00" would lose the change of century.
  if (slash != 4 || year.size() != 9 || year.compare(0, 2, year, 5, 2) != 0) return year;
  return year.substr(0, 5) + year.substr(7);
}

// The letters of the scripts code page 437 holds: Latin, with its accented letters, and Greek.
bool isLetter(char32_t character) {
  // Setting bit 0x20 turns an ASCII capital into its small letter, so one range covers both cases.
  if (character < 0x80) return (character | 0x20) >= U'a' && (character | 0x20) <= U'z';
  if (character == U'\u00D7' || character == U'\u00F7') return false;  // × and ÷
  return (character >= U'\u00C0' && character <= U'\u024F') ||
         (character >= U'\u0370' && character <= U'\u03FF');
}

}  // namespace

PersonCard readPersonCard(const FamilyStore& store, Rin rin) {
  const PersonTexts texts = readPersonTexts(store, rin);
  // The values follow the order of the card's fields; as all but the first are strings, a swapped
  // pair would still compile.
  return PersonCard{rin,
                    givenNames(texts),
                    surnameOf(texts),
                    tidy(texts.birth),
                    tidy(texts.birthPlace),
                    tidy(texts.death),
                    tidy(texts.deathPlace)};
}

MarriageCard readMarriageCard(const FamilyStore& store, MarriageId marriage) {
  const MarriageTexts texts = readMarriageTexts(store, marriage);
  return MarriageCard{tidy(texts.date), tidy(texts.place)};
}

std::string fullName(const PersonCard& person) {
  if (person.given.empty() && person.surname.empty()) return "RIN " + bareNumber(person.rin.value());
  // At most one of the two is filled here, so joining them gives that one without a stray blank.
  if (person.given.empty() || person.surname.empty()) return person.given + person.surname;
  return person.given + " " + person.surname;
}

std::string lifeYears(const PersonCard& person, std::string_view dash) {
  const std::string birth = yearOf(person.born);
  const std::string death = yearOf(person.died);
  if (birth.empty()) return death.empty() ? "" : "d. " + death;
  return death.empty() ? "b. " + birth : birth + std::string(dash) + death;
}

std::string nameWithYears(const PersonCard& person) {
  std::string text = fullName(person);
  if (const std::string years = lifeYears(person); !years.empty()) text += " (" + years + ")";
  return text;
}

std::string withoutBracketed(std::string_view names) {
  std::string kept;
  int depth = 0;
  // The depth rises before the test and falls after it, so both brackets are dropped with what
  // they enclose, nested ones included. A closing bracket with no opening one is kept.
  for (char c : names) {
    if (c == '(') ++depth;
    if (depth == 0) kept += c;
    if (c == ')' && depth > 0) --depth;
  }
  std::string single;
  for (const std::string& word : wordsOf(kept)) single += (single.empty() ? "" : " ") + word;
  return single;
}

// A regnal number, "IV", which stays whole among initials.
bool isRomanNumeral(const std::string& word) {
  return word.find_first_not_of("IVXLCDM") == std::string::npos;
}

std::string initialsOf(std::string_view names) {
  std::string initials;
  for (const std::string& word : wordsOf(withoutBracketed(names))) {
    size_t afterFirst = 0;
    // The offset behind the first character is in bytes, so the cut below keeps an accented letter
    // such as "É" whole.
    if (!isLetter(decodeUtf8(word, &afterFirst))) continue;
    if (!initials.empty()) initials += ' ';
    initials += isRomanNumeral(word) ? word : word.substr(0, afterFirst) + ".";
  }
  return initials;
}

std::vector<std::string> shortenedGivenNames(const std::string& given) {
  const std::string plain = withoutBracketed(given);
  std::vector<std::string> ways{given, plain};
  if (const size_t blank = plain.find(' '); blank != std::string::npos) {
    const std::string rest = initialsOf(plain.substr(blank + 1));
    ways.push_back(plain.substr(0, blank) + (rest.empty() ? "" : " " + rest));
  }
  ways.push_back(initialsOf(given));
  std::vector<std::string> distinct;
  // The search keeps the first of equal ways, so the order from longest to shortest holds; a
  // single name gives itself and its initial. Empty given names give an empty list.
  for (const std::string& way : ways) {
    if (!way.empty() && std::find(distinct.begin(), distinct.end(), way) == distinct.end())
      distinct.push_back(way);
  }
  return distinct;
}

std::string yearOf(std::string_view date) {
  const std::vector<std::string> words = wordsOf(date);
  if (words.empty()) return "";
  static constexpr std::string_view kQualifiers[][2] = {{"Abt", "c."}, {"Bef", "bef."}, {"Aft", "aft."}};
  std::string year = dualYear(words.back());
  for (const auto& qualifier : kQualifiers) {
    // A qualifier counts only when another word follows it, because the last word is taken as the
    // year.
    if (words.size() > 1 && words.front() == qualifier[0]) year.insert(0, qualifier[1]);
  }
  return year;
}

}  // namespace gorven
