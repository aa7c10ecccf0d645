/*
 * Answers the questions of a family store from PAF files by two routes. Persons, parents and
 * single marriages are decoded from their records at each call, their name links turned into UTF-8
 * by the rule of the requested use. Questions that need the whole database, such as a person's
 * marriages or a marriage's children, go through one shared set of records built on first need.
 * Links and RINs not above 0 become plain empty values on the way out.
 */
#include "db/paf_store.h"

#include <algorithm>
#include <array>
#include <span>

#include "db/dates.h"
#include "db/names.h"
#include "db/paf_name_search.h"
#include "platform/base/cp437.h"

namespace gorven {
namespace {

// The conversion appends, so the text is emptied first; callers may hand in the same string for
// one person after another.
void assignText(std::string_view cp437, std::string& text) {
  text.clear();
  appendCp437AsExactUtf8(text, cp437);
}

// The text of name link `link` by the rule of `use`, into `text`.
void readText(const Database& db, int link, TextUse use, std::string& text) {
  switch (use) {
    case TextUse::kChart:
      assignText(chartName(db, link).text(), text);
      return;
    case TextUse::kCandidate:
      assignText(candidateName(db, link), text);
      return;
    case TextUse::kWhole:
      // wholeName would read link 0 as the header record, so a link not above 0 is turned into an
      // empty text here.
      assignText(link > 0 ? wholeName(db, link).text() : std::string_view(), text);
      return;
  }
}

void readPlace(const Database& db, const std::array<int16_t, 3>& links, TextUse use, Place& place) {
  place.pieces.resize(links.size());
  for (size_t i = 0; i < links.size(); ++i) readText(db, links[i], use, place.pieces[i]);
}

// Any byte but the capitals M and F gives unknown, including the 0 of a record of zeros.
Sex sexOf(char sex) {
  if (sex == 'M') return Sex::kMale;
  if (sex == 'F') return Sex::kFemale;
  return Sex::kUnknown;
}

// A link not above 0 names no marriage; a negative one comes only from a damaged file.
MarriageId marriageOfLink(int16_t link) { return MarriageId(link > 0 ? link : 0); }

// Brings every RIN not above 0 to the one value 0, so that a stored -3 and a stored 0 compare
// equal as none.
Rin recordedSpouse(Rin rin) { return rin.isSomeone() ? rin : Rin(); }

}  // namespace

PafStore::PafStore(Database db) : db_(std::move(db)) {}

// The qualifier is needed: inside the class the member's name hides the free function.
double PafStore::highestRin() const { return gorven::highestRin(db_); }

// The header's highest RIN is capped by what indiv2.dat holds, so a loop up to this number stays
// within stored records.
uint64_t PafStore::lastRin() const { return lastStoredRin(db_, highestRin()); }

const FamilyRecords& PafStore::records() const {
  // Built inside a const method, hence the mutable member; later calls return the same object.
  if (!records_) records_ = std::make_unique<FamilyRecords>(db_);
  return *records_;
}

bool PafStore::holdsPerson(Rin rin) const {
  const FamilyRecords& all = records();
  return all.isIndividual(wholeRin(rin, all.lastRin()));
}

// The texts are read in the order of the record's fields.
void PafStore::readPerson(Rin rin, TextUse use, Person& person) const {
  const IndividualRecord record = readIndividual(db_, rin);
  readText(db_, record.surnameLink, use, person.surname);
  readText(db_, record.givenName1Link, use, person.givenName1);
  readText(db_, record.givenName2Link, use, person.givenName2);
  person.sex = sexOf(record.sex);
  person.birth.date = dateOf(record.birthDate);
  readPlace(db_, record.birthPlaceLinks, use, person.birth.place);
  person.death.date = dateOf(record.deathDate);
  readPlace(db_, record.deathPlaceLinks, use, person.death.place);
  person.parents = marriageOfLink(record.parentsLink);
  person.marriage = marriageOfLink(record.marriageLink);
}

// Reads only the fields the walks need: two narrow reads for every path.
Parents PafStore::parents(Rin rin) const {
  const int16_t parentsLink = readParentsLink(db_, rin);
  // Without a parents link the marriage file is not touched.
  if (parentsLink <= 0) return {};
  const Couple couple = readCouple(db_, parentsLink);
  return {recordedSpouse(couple.husbandRin), recordedSpouse(couple.wifeRin), MarriageId(parentsLink)};
}

// The marriage the person's own record names comes first, the rest follow in the order of
// spouseMarriages. With links 4, 9, 12 and 9 named, the result is 9, 4, 12.
std::vector<MarriageId> PafStore::marriages(Rin rin) const {
  const FamilyRecords& all = records();
  const int whole = wholeRin(rin, all.lastRin());
  if (whole == 0) return {};
  const int named = all.individual(whole).marriageLink;
  const std::span<const int> links = all.spouseMarriages(whole);
  std::vector<MarriageId> marriages;
  // A named marriage counts only when it is among the person's marriages as a spouse; a link of 0
  // or to another couple's marriage is passed over.
  if (std::find(links.begin(), links.end(), named) != links.end()) marriages.emplace_back(named);
  for (int link : links) {
    if (link != named) marriages.emplace_back(link);
  }
  return marriages;
}

MarriageId PafStore::lastMarriage() const { return MarriageId(records().lastMarriage()); }

bool PafStore::holdsMarriage(MarriageId marriage) const { return records().isFamily(marriage.value()); }

Marriage PafStore::marriage(MarriageId marriage, TextUse use) const {
  if (!marriage.isSome()) return {};
  const MarriageRecord record = readMarriage(db_, marriage.value());
  Marriage read{recordedSpouse(record.husbandRin), recordedSpouse(record.wifeRin), {}};
  read.event.date = dateOf(record.marriageDate);
  readPlace(db_, record.marriagePlaceLinks, use, read.event.place);
  return read;
}

std::vector<Rin> PafStore::children(MarriageId marriage) const {
  const FamilyRecords& all = records();
  // The range is tested before the lookup, so no marriage and one beyond the last both give an
  // empty list.
  if (marriage.value() < 1 || marriage.value() > all.lastMarriage()) return {};
  std::vector<Rin> children;
  for (int rin : all.children(marriage.value())) children.push_back(rinOfNumber(rin));
  return children;
}

// Gives null when a name of the query matches no record. The bearers keep a reference to this
// store's database, so the store must outlive them.
std::unique_ptr<NameBearers> PafStore::findBearers(const NameQuery& query) const {
  return findPafBearers(db_, query);
}

std::unique_ptr<PafStore> openPafStore(CheckedFileSystem& files, const std::string& dataFolder) {
  return std::make_unique<PafStore>(openDatabase(files, dataFolder));
}

}  // namespace gorven
