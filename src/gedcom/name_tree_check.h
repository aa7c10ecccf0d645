#pragma once

#include "db/database.h"
#include "gedcom/database_problem.h"

namespace gorven {

// Walks the name tree in order from its entry (link 1), each record at most once, and reports what the
// name search would go wrong by: a text that sorts before the one before it, or on the side of "NAME" it
// does not belong to; a link back to a record the walk reached before (a loop); a link beyond name2.dat.
// Returns the number of problems reported.
int checkNameTree(const Database& db, const ProblemSink& report);

}  // namespace gorven
