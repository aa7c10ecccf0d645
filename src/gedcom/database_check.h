#pragma once

#include "db/database.h"
#include "gedcom/database_problem.h"

namespace gorven {

// The size of what the check read, and what it found.
struct CheckCounts {
  int individuals = 0;  // the records of RINs 1 to the highest that are not empty
  int families = 0;     // the marriages that make families (see FamilyRecords)
  int names = 0;        // the name records beside the file's header and the tree's entry
  int problems = 0;
};

// Reads the whole database and reports every problem, one at a time: the header, then each individual in
// RIN order (the parents and marriage links, the name links, the sex), each marriage in link order (the
// husband and wife, the place links), the loops of parents links, the name tree. Reads only.
CheckCounts checkDatabase(const Database& db, const ProblemSink& report);

}  // namespace gorven
