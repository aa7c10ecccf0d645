#include "commands/family_json.h"

#include <optional>

#include "commands/json_text.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

std::string eventJson(const std::string& date, const std::string& place) {
  return JsonObject().add("date", date).add("place", place).text();
}

// The person's members, added to `json`.
JsonObject& addPerson(JsonObject& json, const PersonCard& person) {
  json.addJson("rin", bareNumber(person.rin.value())).add("name", fullName(person));
  json.addJson("birth", eventJson(person.born, person.bornPlace));
  return json.addJson("death", eventJson(person.died, person.diedPlace));
}

JsonObject personObject(const PersonCard& person) {
  JsonObject json;
  return addPerson(json, person);
}

std::string personJson(const std::optional<PersonCard>& person) {
  return person ? personObject(*person).text() : "null";
}

std::string numberJson(const std::vector<std::string>& numbers, size_t place) {
  if (place == kNoDescendant) return "null";
  std::string json;
  appendJsonString(json, numbers[place]);
  return json;
}

std::string marriageJson(const Descendancy& descendancy, const std::vector<std::string>& numbers,
                         const DescendantMarriage& marriage) {
  JsonObject json;
  const bool known = marriage.spouse.isSomeone();
  json.addJson("spouse", known ? personObject(descendancy.person(marriage.spouse)).text() : "null");
  json.addJson("spouseNumber",
               numberJson(numbers, known ? descendancy.placeOf(marriage.spouse) : kNoDescendant));
  const auto event = descendancy.marriages.find(marriage.couple);
  const MarriageCard none;
  const MarriageCard& card = event == descendancy.marriages.end() ? none : event->second;
  json.add("date", card.date).add("place", card.place);
  json.addJson("children",
               jsonArray(marriage.children, [&](size_t child) { return numberJson(numbers, child); }));
  return json.add("childrenBeyond", static_cast<uint64_t>(marriage.childrenBeyond)).text();
}

std::string partnerJson(const std::optional<SheetPartner>& partner) {
  if (!partner) return "null";
  JsonObject json = personObject(partner->person);
  json.addJson("father", personJson(partner->father)).addJson("mother", personJson(partner->mother));
  json.addJson("otherSpouses", jsonArray(partner->otherSpouses, [](const PersonCard& spouse) {
                 return personObject(spouse).text();
               }));
  return json.text();
}

std::string childJson(const SheetChild& child) {
  JsonObject json = personObject(child.person);
  json.add("sex", sexLetter(child.sex));
  json.addJson("marriages", jsonArray(child.marriages, [](const SheetChildMarriage& marriage) {
                 return JsonObject()
                     .addJson("spouse", personJson(marriage.spouse))
                     .add("date", marriage.marriage.date)
                     .add("place", marriage.marriage.place)
                     .text();
               }));
  return json.text();
}

}  // namespace

std::string descendantJson(const Descendancy& descendancy, const std::vector<std::string>& numbers,
                           size_t place) {
  const Descendant& descendant = descendancy.descendants[place];
  JsonObject json;
  addPerson(json.add("number", numbers[place]), descendancy.person(descendant.rin));
  json.add("generation", static_cast<uint64_t>(descendant.generation));
  json.addJson("parents",
               jsonArray(descendant.parents, [&](size_t parent) { return numberJson(numbers, parent); }));
  json.addJson("marriages", jsonArray(descendant.marriages, [&](const DescendantMarriage& marriage) {
                 return marriageJson(descendancy, numbers, marriage);
               }));
  return json.text();
}

std::string familySheetJson(const FamilySheet& sheet) {
  JsonObject json;
  json.add("marriage", static_cast<uint64_t>(sheet.marriageNumber))
      .add("marriages", static_cast<uint64_t>(sheet.marriages));
  json.addJson("husband", partnerJson(sheet.husband)).addJson("wife", partnerJson(sheet.wife));
  json.add("date", sheet.marriage.date).add("place", sheet.marriage.place);
  json.addJson("children", jsonArray(sheet.children, childJson));
  return json.text();
}

}  // namespace gorven
