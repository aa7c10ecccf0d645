#include "commands/kinship_family.h"

#include "charts/person_texts.h"
#include "commands/command_failure.h"
#include "commands/person_lookup.h"
#include "db/number_text.h"
#include "platform/base/cp437.h"

namespace gorven {
namespace {

ParentRins parentRins(const Parents& parents) {
  return {parents.father.isSomeone() ? parents.father.field() : 0,
          parents.mother.isSomeone() ? parents.mother.field() : 0};
}

Rin rinOfNode(const ParentGraph& pedigree, int node) { return rinOfNumber(pedigree.rinOf(node)); }

}  // namespace

KinshipFamily::KinshipFamily(const CommandDatabase& database)
    : database_(database),
      parents_(database.db()),
      graph_([this](int rin) { return parentRins(parents_.of(rinOfNumber(rin))); }),
      kinship_(graph_) {}

int KinshipFamily::nodeOf(Rin rin) {
  // Every RIN a command line names is a whole number from 1 to the highest RIN.
  if (rin.value() > static_cast<float>(kHighestLink)) {
    throw CommandFailure{kExitBadData, "RIN " + bareNumber(rin.value()) +
                                           ": no parents link reaches it, and kinship is told only among "
                                           "individuals up to " +
                                           std::to_string(kHighestLink)};
  }
  return graph_.nodeOf(static_cast<int>(rin.value()));
}

std::string KinshipFamily::nameOf(int node) const {
  const Rin rin = rinOfNode(graph_, node);
  const PersonTexts texts = readPersonTexts(database_.db(), readIndividual(database_.db(), rin), rin);
  std::string name;
  for (const std::string& part :
       {descentGivenName(texts.given1), descentGivenName(texts.given2), texts.surname}) {
    if (!part.empty()) name += (name.empty() ? "" : " ") + part;
  }
  return cp437ToUtf8(name) + " (" + texts.rin + ")";
}

std::string KinshipFamily::jsonOf(int node) const {
  const Rin rin = rinOfNode(graph_, node);
  const ListedPerson listed = listedPerson(database_.db(), rin, readIndividual(database_.db(), rin));
  return JsonObject().addJson("rin", listed.rin).add("name", listed.name).text();
}

Sex KinshipFamily::sexOf(int node) const {
  const char sex = readIndividual(database_.db(), rinOfNode(graph_, node)).sex;
  return sex == 'M' ? Sex::kMale : sex == 'F' ? Sex::kFemale : Sex::kUnknown;
}

std::vector<int> KinshipFamily::spousesOf(int node) {
  if (!records_) records_ = std::make_unique<FamilyRecords>(database_.db());
  const int rin = graph_.rinOf(node);
  std::vector<int> spouses;
  if (rin < 1 || rin > records_->lastRin()) return spouses;
  for (int link : records_->spouseMarriages(rin)) {
    const MarriageRecord& marriage = records_->marriage(link);
    const Rin spouse = marriage.husbandRin == rinOfNumber(rin) ? marriage.wifeRin : marriage.husbandRin;
    if (spouse.isSomeone() && !(spouse == rinOfNumber(rin))) spouses.push_back(graph_.nodeOf(spouse.field()));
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

void failOnLoop(const AncestorLoop& loop) {
  throw CommandFailure{kExitBadData, "a loop in the parents links: RIN " + std::to_string(loop.rins.front()) +
                                         " is their own ancestor (" + loop.text() + ")"};
}

}  // namespace gorven
