#include "commands/family_json.h"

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

}  // namespace gorven
