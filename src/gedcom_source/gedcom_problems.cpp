/*
 * Gives each GedcomProblemKind its machine-readable name and decides which kinds add to
 * GedcomRecords::linesLeftOut.
 */
#include "gedcom_source/gedcom_problems.h"

namespace gorven {

std::string_view gedcomProblemKindName(GedcomProblemKind kind) {
  switch (kind) {
    case GedcomProblemKind::kMalformedLine:
      return "malformed-line";
    case GedcomProblemKind::kLevelJump:
      return "level-jump";
    case GedcomProblemKind::kRecordWithoutXref:
      return "record-without-cross-reference";
    case GedcomProblemKind::kDefinedTwice:
      return "defined-twice";
    case GedcomProblemKind::kPointerToNothing:
      return "pointer-to-nothing";
    case GedcomProblemKind::kUnknownCharacterSet:
      return "unknown-character-set";
    case GedcomProblemKind::kNoTrailer:
      return "no-trailer";
    case GedcomProblemKind::kUnknownSex:
      return "unknown-sex";
    case GedcomProblemKind::kOneSidedLink:
      return "one-sided-link";
    case GedcomProblemKind::kNotInOwnFamily:
      return "not-in-own-family";
  }
  // Reached only by a value that is no enumerator. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point to a kind without a name.
  return "";
}

// GedcomReading::addProblem counts one line for a kind listed here and read counts the lines below
// it, so a level jump with three lines under it adds four.
bool leavesLinesOut(GedcomProblemKind kind) {
  switch (kind) {
    case GedcomProblemKind::kMalformedLine:
    case GedcomProblemKind::kLevelJump:
    case GedcomProblemKind::kRecordWithoutXref:
    case GedcomProblemKind::kDefinedTwice:
    case GedcomProblemKind::kPointerToNothing:
      return true;
    default:
      return false;
  }
}

}  // namespace gorven
