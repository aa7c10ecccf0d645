#include "charts/person_texts.h"

#include "db/dates.h"
#include "db/names.h"
#include "ui/number_text.h"

namespace gorven {
namespace {

std::string placeOf(const Database& db, const std::array<int16_t, 3>& links) {
  return placeText(chartName(db, links[0]), chartName(db, links[1]), chartName(db, links[2]));
}

}  // namespace

PersonTexts readPersonTexts(const Database& db, const IndividualRecord& record, double rin) {
  PersonTexts texts;
  texts.surname = surnameText(chartName(db, record.surnameLink));
  texts.given1 = chartName(db, record.givenName1Link);
  texts.given2 = chartName(db, record.givenName2Link);
  texts.birth = formatDate(record.birthDate);
  texts.birthPlace = placeOf(db, record.birthPlaceLinks);
  texts.death = formatDate(record.deathDate);
  texts.deathPlace = placeOf(db, record.deathPlaceLinks);
  texts.rin = bareNumber(rin);
  return texts;
}

MarriageTexts readMarriageTexts(const Database& db, const MarriageRecord& marriage) {
  const auto& links = marriage.marriagePlaceLinks;
  return MarriageTexts{
      formatDate(marriage.marriageDate),
      marriagePlaceText(chartName(db, links[0]), chartName(db, links[1]), chartName(db, links[2]))};
}

std::optional<Spouse> spouseOf(const Database& db, const IndividualRecord& person) {
  if (person.marriageLink <= 0) return std::nullopt;
  const MarriageRecord marriage = readMarriage(db, person.marriageLink);
  const int rin = person.sex == 'M' ? marriage.wifeRin : marriage.husbandRin;
  if (rin <= 0) return std::nullopt;
  return Spouse{rin, marriage};
}

PersonTexts readSpouseTexts(const Database& db, const Spouse& spouse) {
  return readPersonTexts(db, readIndividual(db, spouse.rin), spouse.rin);
}

std::string rinInParentheses(const PersonTexts& person, std::string_view opening) {
  return std::string(opening) + person.rin + ")";
}

std::string surnameText(std::string_view chartNameText) {
  const std::string_view t = chartNameText;
  if (t.empty() || t == " " || t.starts_with("UNKNOWN") || t.starts_with(" UNKNOWN")) {
    return std::string(8, '_');
  }
  return displayCapitals(t);
}

std::string descentGivenName(std::string_view chartNameText) {
  const size_t start = chartNameText.find_first_not_of(", ");
  return start == std::string_view::npos ? std::string() : std::string(chartNameText.substr(start));
}

AhnentafelGivenNames ahnentafelGivenNames(std::string_view given1, std::string_view given2) {
  AhnentafelGivenNames names;
  if (!given1.empty()) names.first = ", " + std::string(given1);
  if (!given2.empty()) names.second = (names.first.empty() ? ", " : " ") + std::string(given2);
  return names;
}

std::string placeText(std::string_view p1, std::string_view p2, std::string_view p3) {
  std::string text(p1);
  for (std::string_view piece : {p2, p3}) {
    if (!piece.empty()) text += ", " + std::string(piece);
  }
  return text;
}

std::string marriagePlaceText(std::string_view m1, std::string_view m2, std::string_view m3) {
  std::string text(m1);
  if (!m2.empty()) text += (m1.empty() ? "" : ", ") + std::string(m2);
  if (!m3.empty() && !text.empty()) text += ", " + std::string(m3);
  return text;
}

}  // namespace gorven
