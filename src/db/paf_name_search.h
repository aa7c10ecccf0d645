#pragma once

#include <memory>

#include "db/database.h"
#include "family/name_query.h"

namespace gorven {

// The name search of a PAF database. The query's names, in code page 437 (a letter the code page lacks as
// the letter it is made of, È as E), are looked up: a whole name in the name tree (in upperName capitals)
// and, where the tree holds none, among all name records without regard to case and accents (foldedName);
// a beginning, and the second given name, among all name records so. None when a name of the query matches
// no record. The bearers are the individuals whose surname link is one of the surname's records and, where
// the query has them, whose first and second given name links are among those of its given names, in
// ascending RIN order up to the header's highest RIN and no further than indiv2.dat holds records. A given
// name alone is borne whatever the surname: first by those whose surname is missing (isMissingSurname, or
// no surname link), then by the others.
std::unique_ptr<NameBearers> findPafBearers(const Database& db, const NameQuery& query);

}  // namespace gorven
