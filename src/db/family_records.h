#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "db/database.h"
#include "db/records.h"

namespace gorven {

// The individual and marriage records of a database, read once, and what the export and the check both
// ask of them: which records hold anything, which marriages are families, the children and the spouses'
// marriages. An individual's record is empty when it holds no name, date, place or link; a marriage's when
// it holds no husband, wife, date or place. A field holds a link or a RIN when its value is above 0, a
// date when the charts show one.
class FamilyRecords {
 public:
  explicit FamilyRecords(const Database& db);

  // The header's highest RIN as it reads.
  double highestRin() const { return highestRin_; }
  // RINs 1 to this one can name individuals: the highest RIN, as far as indiv2.dat holds records and a
  // link reaches.
  int lastRin() const { return static_cast<int>(individuals_.size()) - 1; }
  // The links of marr2.dat's records run from 1 to this one (0: there are none).
  int lastMarriage() const { return static_cast<int>(marriages_.size()) - 1; }
  // REQUIRES: 1 <= rin <= lastRin().
  const IndividualRecord& individual(int rin) const { return individuals_[static_cast<size_t>(rin)]; }
  // REQUIRES: 1 <= link <= lastMarriage().
  const MarriageRecord& marriage(int link) const { return marriages_[static_cast<size_t>(link)]; }

  // True for a RIN from 1 to lastRin() whose record is not empty; the others are empty slots.
  bool isIndividual(int rin) const;
  // True for a link from 1 to lastMarriage() whose record is not empty.
  bool holdsMarriage(int link) const;
  // True for a link from 1 to lastMarriage() that makes a family: its husband or wife is an individual,
  // it holds a date or a place, or it is the parents link of an individual.
  bool isFamily(int link) const;
  // The individuals whose parents link is `link`, in RIN order. REQUIRES: 1 <= link <= lastMarriage().
  std::span<const int> children(int link) const { return children_.of(link); }
  // The marriages that name `rin` as husband or wife, in link order. REQUIRES: 1 <= rin <= lastRin().
  std::span<const int> spouseMarriages(int rin) const { return spouseMarriages_.of(rin); }

  int individualCount() const { return individualCount_; }
  int familyCount() const { return familyCount_; }

 private:
  // Numbers grouped by a key from 0 to a bound, each group in the order of its numbers.
  struct Groups {
    std::vector<size_t> starts;  // the group of key k is numbers[starts[k]] to numbers[starts[k + 1]]
    std::vector<int> numbers;
    std::span<const int> of(int key) const;
  };
  struct KeyedNumber {
    int key;
    int number;
  };
  static Groups group(size_t keys, const std::vector<KeyedNumber>& pairs);
  void readIndividuals(const Database& db);
  void readMarriages(const Database& db);

  double highestRin_;
  std::vector<IndividualRecord> individuals_;  // by RIN, 0 unused
  std::vector<MarriageRecord> marriages_;      // by link, 0 unused
  std::vector<bool> isIndividual_;
  std::vector<bool> isFamily_;
  Groups children_;
  Groups spouseMarriages_;
  int individualCount_ = 0;
  int familyCount_ = 0;
};

}  // namespace gorven
