#pragma once

#include <memory>
#include <string>

#include "db/database.h"
#include "db/family_records.h"
#include "family/family_store.h"
#include "platform/files/checked_files.h"

namespace gorven {

// The family store of a PAF database, its first source. Persons, marriages and the name search are read
// from the files as they are asked for, as the charts have always read them; whether a RIN holds a person
// and a marriage a family, the marriages beyond the one a person's record names and the children of a
// marriage are read once, from the whole database (FamilyRecords), the first time one of them is asked
// for.
//
// Texts are the exact UTF-8 of the stored code page 437 (appendCp437AsExactUtf8), cut by the rule of the
// use they are read for:
// - kChart: the text of every name link, untested (link 0 reads the header record), empty when its
//   numeric value is above 0, otherwise without trailing characters below 33 or above 127 (chartName);
// - kCandidate: empty for a link not above 0, otherwise the stored text without trailing characters
//   below 33 or above 127 (candidateName);
// - kWhole: empty for a link not above 0 or a text whose numeric value is above 0, otherwise the stored
//   text without its trailing filling (wholeName).
// A place has the three pieces of its three links. A RIN beyond indiv2.dat reads as an individual of zeros,
// a marriage beyond marr2.dat as a marriage of zeros; a negative name link fails its read under kChart.
class PafStore final : public FamilyStore {
 public:
  explicit PafStore(Database db);

  // The files, for what reads them as PAF records (the check).
  const Database& database() const { return db_; }

  // The header's highest RIN, read anew each time.
  double highestRin() const override;
  uint64_t lastRin() const override;
  // The highest RIN a marriage record's 16-bit field holds.
  int namedRinLimit() const override { return kHighestLink; }
  bool holdsPerson(Rin rin) const override;
  void readPerson(Rin rin, TextUse use, Person& person) const override;
  Parents parents(Rin rin) const override;
  std::vector<MarriageId> marriages(Rin rin) const override;
  MarriageId lastMarriage() const override;
  bool holdsMarriage(MarriageId marriage) const override;
  Marriage marriage(MarriageId marriage, TextUse use) const override;
  std::vector<Rin> children(MarriageId marriage) const override;
  std::unique_ptr<NameBearers> findBearers(const NameQuery& query) const override;

 private:
  const FamilyRecords& records() const;

  Database db_;
  mutable std::unique_ptr<FamilyRecords> records_;
};

// Opens the PAF database of `dataFolder` (ending in "/") as a store (openDatabase).
std::unique_ptr<PafStore> openPafStore(CheckedFileSystem& files, const std::string& dataFolder);

}  // namespace gorven
