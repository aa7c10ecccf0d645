#include "db/family_records.h"

#include <algorithm>

#include "db/dates.h"

namespace gorven {
namespace {

bool holdsPlace(const std::array<int16_t, 3>& links) {
  return std::any_of(links.begin(), links.end(), [](int16_t link) { return link > 0; });
}

bool holdsDate(const PackedDate& date) { return isShownDate(decodeDate(date)); }

bool isEmpty(const IndividualRecord& r) {
  return r.surnameLink <= 0 && r.givenName1Link <= 0 && r.givenName2Link <= 0 && !holdsDate(r.birthDate) &&
         !holdsPlace(r.birthPlaceLinks) && !holdsDate(r.deathDate) && !holdsPlace(r.deathPlaceLinks) &&
         r.marriageLink <= 0 && r.parentsLink <= 0;
}

bool isEmpty(const MarriageRecord& r) {
  return fieldOf(r.husbandRin) <= 0 && fieldOf(r.wifeRin) <= 0 && !holdsDate(r.marriageDate) &&
         !holdsPlace(r.marriagePlaceLinks);
}

// The RINs from 1 on that can name an individual: up to the highest RIN, within the file and the links.
uint64_t rinsOf(const Database& db, double highest) {
  return std::min<uint64_t>(lastStoredRin(db, highest), kHighestLink);
}

}  // namespace

std::span<const int> FamilyRecords::Groups::of(int key) const {
  const auto k = static_cast<size_t>(key);
  return std::span<const int>(numbers).subspan(starts[k], starts[k + 1] - starts[k]);
}

FamilyRecords::Groups FamilyRecords::group(size_t keys, const std::vector<KeyedNumber>& pairs) {
  Groups groups;
  groups.starts.assign(keys + 1, 0);
  for (const KeyedNumber& pair : pairs) ++groups.starts[static_cast<size_t>(pair.key) + 1];
  for (size_t k = 1; k <= keys; ++k) groups.starts[k] += groups.starts[k - 1];
  groups.numbers.resize(pairs.size());
  std::vector<size_t> next(groups.starts.begin(), groups.starts.end() - 1);
  for (const KeyedNumber& pair : pairs) groups.numbers[next[static_cast<size_t>(pair.key)]++] = pair.number;
  return groups;
}

FamilyRecords::FamilyRecords(const Database& db) : highestRin_(gorven::highestRin(db)) {
  individuals_.resize(rinsOf(db, highestRin_) + 1);
  marriages_.resize(std::max<uint64_t>(std::min<uint64_t>(marriageRecordCount(db), kHighestLink + 1), 1));
  readIndividuals(db);
  readMarriages(db);
}

// The individuals first: whether a marriage is a family depends on its husband, its wife and its
// children.
void FamilyRecords::readIndividuals(const Database& db) {
  isIndividual_.assign(individuals_.size(), false);
  std::vector<KeyedNumber> children;
  for (int rin = 1; rin <= lastRin(); ++rin) {
    individuals_[static_cast<size_t>(rin)] = readIndividual(db, rinOfNumber(rin));
    const IndividualRecord& person = individual(rin);
    isIndividual_[static_cast<size_t>(rin)] = !isEmpty(person);
    if (person.parentsLink > 0 && person.parentsLink <= lastMarriage()) {
      children.push_back({person.parentsLink, rin});
    }
  }
  individualCount_ = static_cast<int>(std::count(isIndividual_.begin(), isIndividual_.end(), true));
  children_ = group(marriages_.size(), children);
}

void FamilyRecords::readMarriages(const Database& db) {
  isFamily_.assign(marriages_.size(), false);
  std::vector<KeyedNumber> spouses;
  for (int link = 1; link <= lastMarriage(); ++link) {
    marriages_[static_cast<size_t>(link)] = readMarriage(db, link);
    const MarriageRecord& couple = marriage(link);
    const bool husband = isIndividual(fieldOf(couple.husbandRin));
    const bool wife =
        isIndividual(fieldOf(couple.wifeRin)) && fieldOf(couple.wifeRin) != fieldOf(couple.husbandRin);
    if (husband) spouses.push_back({fieldOf(couple.husbandRin), link});
    if (wife) spouses.push_back({fieldOf(couple.wifeRin), link});
    isFamily_[static_cast<size_t>(link)] = husband || wife || holdsDate(couple.marriageDate) ||
                                           holdsPlace(couple.marriagePlaceLinks) ||
                                           !children_.of(link).empty();
  }
  familyCount_ = static_cast<int>(std::count(isFamily_.begin(), isFamily_.end(), true));
  spouseMarriages_ = group(individuals_.size(), spouses);
}

bool FamilyRecords::isIndividual(int rin) const {
  return rin >= 1 && rin <= lastRin() && isIndividual_[static_cast<size_t>(rin)];
}

bool FamilyRecords::holdsMarriage(int link) const {
  return link >= 1 && link <= lastMarriage() && !isEmpty(marriage(link));
}

bool FamilyRecords::isFamily(int link) const {
  return link >= 1 && link <= lastMarriage() && isFamily_[static_cast<size_t>(link)];
}

}  // namespace gorven
