/*
 * Turns what is stored about a person or a marriage into the texts that the charts print. It reads
 * either a Database, through the links in its records, or a FamilyStore, whose texts are first
 * brought back to code page 437 so that both sources go through the same rules for surnames and
 * places. Results leave in UTF-8. For a spouse, spouseOf comes first, and its result gives the RIN
 * and the marriage to read.
 */
#include "charts/person_texts.h"

#include <algorithm>
#include <vector>

#include "db/dates.h"
#include "db/names.h"
#include "platform/base/cp437.h"
#include "platform/base/latin_letters.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

void placeOf(const Database& db, const std::array<int16_t, 3>& links, std::string& text) {
  placeText(chartName(db, links[0]).text(), chartName(db, links[1]).text(), chartName(db, links[2]).text(),
            text);
}

// The code page 437 text of the name file as UTF-8 in `text`, replacing what it held.
void setUtf8(std::string& text, std::string_view cp437) {
  // The old text goes before the new one is read, so `cp437` must not point into `text`.
  text.clear();
  appendCp437AsUtf8(text, cp437);
}

// The RIN text drops the blank that a number inside a line has in front.
void rinText(Rin rin, std::string& text) {
  text.clear();
  appendBareNumber(text, rin.value());
}

}  // namespace

PersonTexts readPersonTexts(const Database& db, const IndividualRecord& record, Rin rin) {
  PersonTexts texts;
  readPersonTexts(db, record, rin, texts);
  return texts;
}

void readPersonTexts(const Database& db, const IndividualRecord& record, Rin rin, PersonTexts& texts) {
  texts.surname = surnameText(chartName(db, record.surnameLink).text());
  setUtf8(texts.given1, chartName(db, record.givenName1Link).text());
  setUtf8(texts.given2, chartName(db, record.givenName2Link).text());
  formatDate(record.birthDate, texts.birth);
  placeOf(db, record.birthPlaceLinks, texts.birthPlace);
  formatDate(record.deathDate, texts.death);
  placeOf(db, record.deathPlaceLinks, texts.deathPlace);
  rinText(rin, texts.rin);
}

MarriageTexts readMarriageTexts(const Database& db, const MarriageRecord& marriage) {
  const auto& links = marriage.marriagePlaceLinks;
  return MarriageTexts{
      formatDate(marriage.marriageDate),
      cp437ToUtf8(marriagePlaceText(chartName(db, links[0]).text(), chartName(db, links[1]).text(),
                                    chartName(db, links[2]).text()))};
}

std::optional<Spouse> spouseOf(const Database& db, const IndividualRecord& person) {
  // A link of zero or below means no marriage. Only the one marriage that the link names is read.
  if (person.marriageLink <= 0) return std::nullopt;
  const MarriageRecord marriage = readMarriage(db, person.marriageLink);
  // Any sex other than 'M', an unknown one included, takes the husband's side of the marriage.
  const Rin rin = person.sex == 'M' ? marriage.wifeRin : marriage.husbandRin;
  // Without a known partner the marriage is dropped too, so the descendant chart prints no "Marr:"
  // line for it.
  if (!rin.isSomeone()) return std::nullopt;
  return Spouse{rin, marriage};
}

PersonTexts readSpouseTexts(const Database& db, const Spouse& spouse) {
  return readPersonTexts(db, readIndividual(db, spouse.rin), spouse.rin);
}

namespace {

// A store's text in code page 437, the exact way back, for the rules that work on that code page.
void assignCp437(std::string_view utf8, std::string& text) {
  text.clear();
  appendUtf8AsCp437(text, utf8);
}

// The pieces of a place in code page 437, at least three.
std::vector<std::string> cp437Pieces(const Place& place) {
  // Callers read pieces 0 to 2 unchecked. A place with one piece gets two empty ones after it,
  // which the joining skips.
  std::vector<std::string> pieces(std::max<size_t>(place.pieces.size(), 3));
  for (size_t i = 0; i < place.pieces.size(); ++i) assignCp437(place.pieces[i], pieces[i]);
  return pieces;
}

}  // namespace

void readPersonTexts(const FamilyStore& store, Rin rin, PersonTexts& texts) {
  const Person person = store.person(rin, TextUse::kChart);
  // One buffer serves all three names, so each must be copied out before the next is assigned.
  std::string cp437;
  assignCp437(person.surname, cp437);
  texts.surname = surnameText(cp437);
  assignCp437(person.givenName1, cp437);
  setUtf8(texts.given1, cp437);
  assignCp437(person.givenName2, cp437);
  setUtf8(texts.given2, cp437);
  dateText(person.birth.date, texts.birth);
  placeText(person.birth.place, texts.birthPlace);
  dateText(person.death.date, texts.death);
  placeText(person.death.place, texts.deathPlace);
  rinText(rin, texts.rin);
}

PersonTexts readPersonTexts(const FamilyStore& store, Rin rin) {
  PersonTexts texts;
  readPersonTexts(store, rin, texts);
  return texts;
}

MarriageTexts readMarriageTexts(const FamilyStore& store, MarriageId marriage) {
  const Marriage read = store.marriage(marriage, TextUse::kChart);
  return MarriageTexts{dateText(read.event.date), marriagePlaceText(read.event.place)};
}

void placeText(const Place& place, std::string& text) {
  const std::vector<std::string> pieces = cp437Pieces(place);
  placeText(pieces[0], pieces[1], pieces[2], text);
  for (size_t i = 3; i < pieces.size(); ++i) {
    if (pieces[i].empty()) continue;
    text += ", ";
    appendCp437AsUtf8(text, pieces[i]);
  }
}

std::string marriagePlaceText(const Place& place) {
  const std::vector<std::string> pieces = cp437Pieces(place);
  std::string text = marriagePlaceText(pieces[0], pieces[1], pieces[2]);
  // Pieces from the fourth on follow the rule of the third: they are added only behind text that
  // is already there. The text stays in code page 437 until the return converts it whole.
  for (size_t i = 3; i < pieces.size(); ++i) {
    if (!pieces[i].empty() && !text.empty()) text += ", " + pieces[i];
  }
  return cp437ToUtf8(text);
}

std::string rinInParentheses(const PersonTexts& person, std::string_view opening) {
  return std::string(opening) + person.rin + ")";
}

std::string surnameText(std::string_view chartNameText) {
  // The missing-surname test needs the code page 437 text, while the capitals are made after the
  // conversion to UTF-8.
  return isMissingSurname(chartNameText) ? std::string(8, '_') : latinCapitals(cp437ToUtf8(chartNameText));
}

// Drops leading commas and blanks: ", John" gives "John", and a text of nothing else gives an
// empty one. Both are single bytes in UTF-8, so the cut never splits a character.
std::string descentGivenName(std::string_view chartNameText) {
  const size_t start = chartNameText.find_first_not_of(", ");
  return start == std::string_view::npos ? std::string() : std::string(chartNameText.substr(start));
}

void appendGivenNameG1(std::string& line, std::string_view given1) {
  if (given1.empty()) return;
  line += ", ";
  line += given1;
}

// Call it after appendGivenNameG1 with the same `given1`, which decides the separator: "SMITH"
// with "John" and "Paul" becomes "SMITH, John Paul", with "Paul" alone "SMITH, Paul".
void appendGivenNameG2(std::string& line, std::string_view given1, std::string_view given2) {
  if (given2.empty()) return;
  line += given1.empty() ? ", " : " ";
  line += given2;
}

// The first piece is written even when empty, so "", "Utah", "" gives ", Utah". The pieces must
// not point into `text`, which is cleared first.
void placeText(std::string_view p1, std::string_view p2, std::string_view p3, std::string& text) {
  setUtf8(text, p1);
  for (std::string_view piece : {p2, p3}) {
    if (piece.empty()) continue;
    text += ", ";
    appendCp437AsUtf8(text, piece);
  }
}

// Unlike placeText, an empty first piece leaves no comma: "", "Utah", "" gives "Utah". A third
// piece with nothing before it is left out. The result is still in code page 437.
std::string marriagePlaceText(std::string_view m1, std::string_view m2, std::string_view m3) {
  std::string text(m1);
  if (!m2.empty()) text += (m1.empty() ? "" : ", ") + std::string(m2);
  if (!m3.empty() && !text.empty()) text += ", " + std::string(m3);
  return text;
}

}  // namespace gorven
