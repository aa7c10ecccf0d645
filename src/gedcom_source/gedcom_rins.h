#pragma once

#include "gedcom_source/gedcom_records.h"

namespace gorven {

// Gives every individual its RIN: the number of its cross-reference when every individual's is letters
// followed by a number from 1 to 2^24, no two numbers are the same and none is beyond 16 times the count
// of individuals and 65,536 more (as most programs write them: @I669@ is 669, @I0038@ is 38); otherwise
// its place in the file's order, from 1.
void assignRins(GedcomRecords& records);

}  // namespace gorven
