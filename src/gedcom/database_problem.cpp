/*
 * Gives each kind of problem a fixed word for programs to read; the words are string literals, so
 * the returned view stays valid for the whole run.
 */
#include "gedcom/database_problem.h"

namespace gorven {

std::string_view problemKindName(ProblemKind kind) {
  // Without a default label, a compiler that warns of unhandled enumerators can point here when a
  // kind is added.
  switch (kind) {
    case ProblemKind::kParentsLinkBeyondFile:
      return "parents-link-beyond-file";
    case ProblemKind::kParentsLinkToEmpty:
      return "parents-link-to-empty-marriage";
    case ProblemKind::kMarriageLinkBeyondFile:
      return "marriage-link-beyond-file";
    case ProblemKind::kMarriageLinkToEmpty:
      return "marriage-link-to-empty-marriage";
    case ProblemKind::kNotInOwnMarriage:
      return "not-in-own-marriage";
    case ProblemKind::kSpouseAboveHighestRin:
      return "spouse-above-highest-rin";
    case ProblemKind::kSpouseEmptySlot:
      return "spouse-empty-slot";
    case ProblemKind::kOwnAncestor:
      return "own-ancestor";
    case ProblemKind::kNameLinkBeyondFile:
      return "name-link-beyond-file";
    case ProblemKind::kUnknownSex:
      return "sex-not-m-or-f";
    case ProblemKind::kNameTreeOutOfOrder:
      return "name-tree-out-of-order";
    case ProblemKind::kNameTreeLoop:
      return "name-tree-loop";
    case ProblemKind::kHighestRinBeyondFile:
      return "highest-rin-beyond-file";
    case ProblemKind::kNegativeLink:
      return "negative-link";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from a number.
  return "unknown";
}

}  // namespace gorven
