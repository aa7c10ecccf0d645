#pragma once

#include <string>

#include "family/person.h"

namespace gorven {

// How a relationship is named: the links of A's line and of B's line up to their nearest common
// ancestor (or couple), whether only one of a couple is common, and how many couples give it (2 for
// "double").
struct RelationshipKind {
  int up = 0;
  int down = 0;
  bool half = false;
  int couples = 1;
};

// What A is of B, in the words of genealogy, the word of A's sex where it is known: "father",
// "2nd great-grandmother", "grandson", "half-sister", "great-uncle", "grandniece", "nephew or niece",
// "double first cousin", "third cousin twice removed". REQUIRES: up or down above 0.
std::string relationshipTerm(const RelationshipKind& kind, Sex sexOfA);

// "husband", "wife", "spouse".
std::string spouseTerm(Sex sex);

// "first" ... "tenth", then "11th", "12th", "21st".
std::string ordinalWord(int n);

}  // namespace gorven
