#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom_source/character_sets.h"
#include "gedcom_source/gedcom_problems.h"

namespace gorven {

// The texts of the records below are views of the texts of their GedcomRecords, which keeps them: a value
// as it stands in the file, or as the reading put it together. Each is the value with its continuation
// lines (a CONT's line end read as a blank), "@@" read as "@", tabs as blanks and no blanks at either end.

// An event as the file gives it: the DATE value, GEDCOM 7.0's PHRASE of it, and the PLAC value with all
// its levels ("Leeds, Yorkshire, England").
struct GedcomEvent {
  std::string_view date;
  std::string_view datePhrase;
  std::string_view place;
  bool holdsAnything() const { return !date.empty() || !datePhrase.empty() || !place.empty(); }
};

// An individual (INDI) as far as the charts need one. Families are given by their place in
// GedcomRecords::families.
struct GedcomPerson {
  std::string_view xref;  // without its "@"s
  size_t line = 0;        // of the record's first line
  int rin = 0;
  // From the first NAME: the given names (with a suffix after the surname: "Jr."), the surname between
  // the slashes.
  std::string_view given;
  std::string_view surname;
  char sex = 'U';     // 'M', 'F', or 'U' for anything else
  GedcomEvent birth;  // BIRT, else CHR or BAPM: the first that holds a date or a place
  GedcomEvent death;  // DEAT, else BURI
  int parents = -1;   // the family of the parents (the first FAMC that is not adoptive); -1: none
  std::vector<int> spouseFamilies;  // FAMS, in the file's order, then families naming them alone
};

// A family (FAM).
struct GedcomFamily {
  std::string_view xref;
  size_t line = 0;
  int husband = -1;  // a place in GedcomRecords::people; -1: none
  int wife = -1;
  std::vector<int> children;  // CHIL in the file's order, then those naming the family alone
  GedcomEvent marriage;       // MARR
};

// The texts the views of the records show: the file's bytes, their UTF-8 where they are not UTF-8 already,
// and the texts the reading put together. Each stays where it is while the records move.
struct GedcomTexts {
  std::unique_ptr<const std::string> file;
  std::unique_ptr<const std::string> decoded;
  std::deque<std::string> made;
};

// What a GEDCOM file holds for the charts, and what was wrong with it.
struct GedcomRecords {
  GedcomTexts texts;
  std::vector<GedcomPerson> people;  // in the file's order
  std::vector<GedcomFamily> families;
  CharacterSet characterSet = CharacterSet::kUtf8;
  std::string_view version;  // GEDC VERS: "5.5.1", "7.0"
  // True when the RINs are the numbers of the individuals' cross-references, false when they are the
  // places of the individuals in the file's order.
  bool rinsFromCrossReferences = false;
  std::vector<GedcomProblem> problems;  // in the order of their lines
  size_t linesLeftOut = 0;              // every line the problems left out, their own lines included
  // Empty when the file could be read; otherwise why not ("it does not begin with 0 HEAD"), and
  // nothing above counts.
  std::string failure;
};

// The most individuals a file may hold: every RIN up to it is exact in the index's form.
inline constexpr size_t kMostGedcomPeople = size_t{1} << 24;

// Reads a whole GEDCOM file, its bytes as they are stored (see decodeGedcomText), GEDCOM 5.5.1 and 7.0:
// the individuals and families and the links between them, everything else left out. A line that is no
// GEDCOM line, or jumps levels, is left out with its own lines; a record whose cross-reference an
// earlier record had, and a pointer to no record of its kind, are left out; a link given from one side
// only is taken as given from both. The reading stops at the trailer.
GedcomRecords readGedcomRecords(std::string bytes);

}  // namespace gorven
