#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gorven {

// What reading a GEDCOM file finds wrong with it. The first kinds leave lines out; the others are links
// the file gives from one side only, or that contradict the other side, which the reading mends or drops.
enum class GedcomProblemKind {
  kMalformedLine,        // a line that is no GEDCOM line
  kLevelJump,            // a line more than one level below the line before it, with its own lines
  kRecordWithoutXref,    // an individual or family record without its cross-reference
  kDefinedTwice,         // a record whose cross-reference a record before it had
  kPointerToNothing,     // a pointer to no record, or to a record of another kind
  kUnknownCharacterSet,  // a CHAR value that names no character set GORVEN knows
  kNoTrailer,            // a file that ends without its trailer, perhaps cut short
  kUnknownSex,           // a SEX value other than M, F, U, X and N
  kOneSidedLink,         // a link the other record does not give back
  kNotInOwnFamily,       // a spouse's family (FAMS) whose husband and wife are others
};

// The kind's name in a machine's form: "malformed-line", ...
std::string_view gedcomProblemKindName(GedcomProblemKind kind);

// Whether a problem of `kind` left lines of the file out.
bool leavesLinesOut(GedcomProblemKind kind);

// One problem: its kind, the line it concerns (from 1; 0 for the file as a whole) and what it is, in
// plain words (UTF-8), without the line.
struct GedcomProblem {
  GedcomProblemKind kind;
  size_t line = 0;
  std::string message;
};

}  // namespace gorven
