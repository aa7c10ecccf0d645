#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gorven {

// What the check finds: the links a chart would follow silently to nowhere, loops, and a name tree the
// search cannot rely on.
enum class ProblemKind {
  kParentsLinkBeyondFile,   // a parents link to a marriage record beyond marr2.dat
  kParentsLinkToEmpty,      // a parents link to an empty marriage record
  kMarriageLinkBeyondFile,  // a marriage link to a marriage record beyond marr2.dat
  kMarriageLinkToEmpty,     // a marriage link to an empty marriage record
  kNotInOwnMarriage,        // a marriage link to a marriage whose husband and wife are others
  kSpouseAboveHighestRin,   // a husband or wife RIN above the highest RIN
  kSpouseEmptySlot,         // a husband or wife RIN whose record is empty
  kOwnAncestor,             // a loop of parents links
  kNameLinkBeyondFile,      // a name link, of a record or of the name tree, beyond name2.dat
  kUnknownSex,              // a sex other than M or F
  kNameTreeOutOfOrder,      // two texts of the name tree in the wrong order
  kNameTreeLoop,            // a link of the name tree back to a record it reached before
  kHighestRinBeyondFile,    // a highest RIN beyond the records of indiv2.dat
  kNegativeLink,            // a link or a husband or wife RIN below 0, which no record can answer
};

// How the message of a link below 0 ends, after the field and the link: no record has a number below 1.
inline constexpr const char* kNegativeLinkEnding = " is negative and leads nowhere";

// The kind's name in a machine's form: "parents-link-beyond-file", ...
std::string_view problemKindName(ProblemKind kind);

// One problem: its kind, the records it concerns, and a line that says it in plain words (UTF-8).
struct Problem {
  ProblemKind kind;
  std::vector<int> rins;       // the individuals, a loop's in its order
  std::vector<int> marriages;  // marriage links
  std::vector<int> names;      // name links
  std::string message;
};

using ProblemSink = std::function<void(const Problem&)>;

}  // namespace gorven
