#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gedcom_source/gedcom_records.h"

namespace gorven {

// The kinds of records a pointer can name, and the links between individuals and families.
enum class RecordKind { kIndividual, kFamily, kOther };
enum class LinkKind {
  kChildOf,   // FAMC of an individual
  kSpouseIn,  // FAMS of an individual
  kHusband,   // HUSB of a family
  kWife,      // WIFE of a family
  kChild,     // CHIL of a family
};

// The records of a file by cross-reference, and its links as the lines wrote them, seen in the file's
// text: what the reading knows before every record is known.
struct GedcomLinks {
  struct Record {
    std::string_view tag;
    RecordKind kind;
    int index;  // the place in GedcomRecords::people or ::families
    size_t line;
  };
  struct Link {
    LinkKind kind;
    int owner;  // the place of the individual or family whose line it is
    std::string_view value;
    size_t line;
    std::string_view pedigree;  // the PEDI of a FAMC: "birth", "adopted", ...
  };
  std::unordered_map<std::string_view, Record> records;
  std::vector<Link> links;
};

// Sets the parents, the spouses' families, the husbands, wives and children of `records` from `links`:
// a pointer to no record of the kind its tag names is left out; a link that one side gives and the other
// does not is taken from both; a spouse's family whose husband and wife are others is left out. Each is
// reported.
void resolveLinks(const GedcomLinks& links, GedcomRecords& records);

}  // namespace gorven
