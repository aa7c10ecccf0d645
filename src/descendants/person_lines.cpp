/*
 * Builds the texts for one person, adding a separator only where there is something on both sides
 * of it.
 */
#include "descendants/person_lines.h"

#include "platform/base/number_to_text.h"

namespace gorven {

std::string nameAndRin(const PersonCard& person) {
  return fullName(person) + " (" + bareNumber(person.rin.value()) + ")";
}

std::string nameRinAndYears(const PersonCard& person) {
  std::string text = nameAndRin(person);
  // A plain hyphen, which every printer has.
  if (const std::string years = lifeYears(person, "-"); !years.empty()) text += ", " + years;
  return text;
}

std::string eventText(const char* label, const std::string& date, const std::string& place) {
  if (date.empty() && place.empty()) return "";
  // "b. " with only a place gives "b. Obermühlau"; the comma needs both parts.
  return label + date + (date.empty() || place.empty() ? "" : ", ") + place;
}

}  // namespace gorven
