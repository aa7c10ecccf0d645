#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "family/name_query.h"
#include "family/person.h"

namespace gorven {

// What a read of a store's texts is for. A source that holds its texts as they were written gives them
// whole for every use; one that holds them cut to a fixed width (the PAF files) gives each use the texts by
// that use's own rule.
enum class TextUse {
  kChart,      // the charts' person entries, the lists of people, the pictures
  kCandidate,  // the selection's candidate
  kWhole,      // every text as the source holds it: the export
};

// The families of one source (the files of a PAF database, a GEDCOM file): its people, their marriages
// and children, and the search of its names. Every read goes to the source as it is at that moment, or to
// what the store read of it before; a failed read of the source goes to the failure policy of the files
// the store reads. Bad links of the source read as the source's rules say (a marriage beyond the file, a
// RIN of nobody, a loop): a store never fails on them.
class FamilyStore {
 public:
  virtual ~FamilyStore() = default;

  // The RIN that typed RINs are checked against: 1 to this one may name a person.
  virtual double highestRin() const = 0;
  // The RINs that can hold a person: 1 to this one (0 when none can).
  virtual uint64_t lastRin() const = 0;
  // Every RIN the store names as a parent, husband, wife or child is a whole number from 1 to this one, so
  // that a table by RIN of this size holds them all. A RIN asked for (a base RIN) may lie beyond.
  virtual int namedRinLimit() const = 0;
  // Whether `rin` holds a person, rather than an empty slot or nothing at all.
  virtual bool holdsPerson(Rin rin) const = 0;
  // Reads the person of `rin` into `person`, replacing all it held; its texts keep their room, so that a
  // reader of many people allocates little. A RIN that holds nobody reads as a person without names,
  // dates or links, or as the source's rules say.
  virtual void readPerson(Rin rin, TextUse use, Person& person) const = 0;
  Person person(Rin rin, TextUse use) const;
  // The parents of `rin`, read fast: the walks ask for them on every path. No parents marriage, no parents.
  virtual Parents parents(Rin rin) const = 0;
  // The marriages in which `rin` is husband or wife, in order: the one the person's record names first
  // (Person::marriage) when it is one of them, then the others.
  virtual std::vector<MarriageId> marriages(Rin rin) const = 0;

  // The marriages are numbered from 1 to this one; none of them need hold anything.
  virtual MarriageId lastMarriage() const = 0;
  // Whether `marriage` is a family: it has a husband or a wife who is a person, a date, a place or a child.
  virtual bool holdsMarriage(MarriageId marriage) const = 0;
  // The marriage of `marriage`; one that holds nothing reads as a marriage of nobody, or as the source's
  // rules say.
  virtual Marriage marriage(MarriageId marriage, TextUse use) const = 0;
  // The people whose parents' marriage is `marriage`, in the source's order (the PAF files: RIN order).
  virtual std::vector<Rin> children(MarriageId marriage) const = 0;

  // The people who bear the names of `query`; none when a name of the query is no name the source holds,
  // so that nobody can bear it.
  virtual std::unique_ptr<NameBearers> findBearers(const NameQuery& query) const = 0;
};

}  // namespace gorven
