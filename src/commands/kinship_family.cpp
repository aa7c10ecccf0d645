#include "commands/kinship_family.h"

#include <algorithm>

#include "charts/person_texts.h"
#include "commands/command_failure.h"
#include "commands/person_lookup.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

// The store names its parents by whole RINs.
int rinNumber(Rin rin) { return rin.isSomeone() ? static_cast<int>(rin.value()) : 0; }

ParentRins parentRins(const Parents& parents) {
  return {rinNumber(parents.father), rinNumber(parents.mother)};
}

Rin rinOfNode(const ParentGraph& pedigree, int node) { return rinOfNumber(pedigree.rinOf(node)); }

}  // namespace

KinshipFamily::KinshipFamily(const CommandDatabase& database)
    : database_(database),
      parents_(database.store()),
      graph_([this](int rin) { return parentRins(parents_.of(rinOfNumber(rin))); }),
      kinship_(graph_) {}

int KinshipFamily::nodeOf(Rin rin) {
  // Every RIN a command line names is a whole number from 1 to the highest RIN.
  const int limit = database_.store().namedRinLimit();
  if (rin.value() > static_cast<float>(limit)) {
    throw CommandFailure{kExitBadData, "RIN " + bareNumber(rin.value()) +
                                           ": no parents link reaches it, and kinship is told only among "
                                           "individuals up to " +
                                           std::to_string(limit)};
  }
  return graph_.nodeOf(static_cast<int>(rin.value()));
}

std::string KinshipFamily::nameOf(int node) const {
  const Rin rin = rinOfNode(graph_, node);
  const PersonTexts texts = readPersonTexts(database_.store(), rin);
  std::string name;
  for (const std::string& part :
       {descentGivenName(texts.given1), descentGivenName(texts.given2), texts.surname}) {
    if (!part.empty()) name += (name.empty() ? "" : " ") + part;
  }
  return name + " (" + texts.rin + ")";
}

std::string KinshipFamily::jsonOf(int node) const {
  const Rin rin = rinOfNode(graph_, node);
  const ListedPerson listed = listedPerson(database_, rin);
  return JsonObject().addJson("rin", listed.rin).add("name", listed.name).text();
}

Sex KinshipFamily::sexOf(int node) const {
  return database_.store().person(rinOfNode(graph_, node), TextUse::kChart).sex;
}

std::vector<int> KinshipFamily::spousesOf(int node) {
  const Rin rin = rinOfNode(graph_, node);
  std::vector<MarriageId> marriages = database_.store().marriages(rin);
  std::sort(marriages.begin(), marriages.end());
  std::vector<int> spouses;
  for (MarriageId id : marriages) {
    const Marriage marriage = database_.store().marriage(id, TextUse::kChart);
    const Rin spouse = marriage.husband == rin ? marriage.wife : marriage.husband;
    if (spouse.isSomeone() && !(spouse == rin)) spouses.push_back(graph_.nodeOf(rinNumber(spouse)));
  }
  return spouses;
}

std::string fractionAndPercent(const BinaryFraction& value) {
  return value.fractionText() + " (" + percentText(value.value()) + ")";
}

JsonObject& addFraction(JsonObject& json, std::string_view name, const BinaryFraction& value) {
  return json.add(name, value.fractionText())
      .addJson(std::string(name) + "Decimal", decimalText(value.value()));
}

std::string loopLine(const AncestorLoop& loop) {
  return "a loop in the parents links: RIN " + std::to_string(loop.rins.front()) +
         " is their own ancestor (" + loop.text() + ")";
}

void failOnLoop(const AncestorLoop& loop) { throw CommandFailure{kExitBadData, loopLine(loop)}; }

}  // namespace gorven
