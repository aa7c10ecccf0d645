#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "db/names.h"
#include "platform/terminal/console.h"

namespace gorven {

// A typed surname and given name (code page 437), the keys they are looked up by, and the forms the screen
// shows them in.
struct NameQuery {
  std::string surnameKey;  // in upperName capitals, for the name tree
  std::string givenNameKey;
  std::string foldedSurname;  // in foldedName's form, for the look past the tree
  std::string foldedGivenName;
  std::string shownSurname;    // in display capitals
  std::string shownGivenName;  // as typed, its first letter a capital
  // Whole names, as the dialogue seeks them, or names that begin with the typed ones (folded).
  NameMatch surnameMatch = NameMatch::kWhole;
  NameMatch givenNameMatch = NameMatch::kWhole;
  // A second given name, folded, that the individuals' second given name must be; empty for any. The
  // dialogue asks for none.
  std::string foldedSecondGivenName;
};

NameQuery nameQueryOf(std::string_view surname, std::string_view givenName);

// The links of the name records a query's names stand for, each in ascending order.
struct NameLinks {
  std::vector<int> surnames;
  std::optional<std::vector<int>> givenNames;        // none when no given name was typed
  std::optional<std::vector<int>> secondGivenNames;  // none when no second given name was given
};

// Looks each name up: a whole name in the name tree, and one the tree does not hold among all name records
// without regard to case and accents; the beginning of a name among all name records so. None when a name
// of the query matches no record, so that nobody can bear it.
std::optional<NameLinks> findNameLinks(const Database& db, const NameQuery& query);

// Hands every individual who bears the names of `links` (surname and first given name, and the second
// given name when there is one) to `visit` with its record, in ascending RIN order up to `highestRin` and
// no further than indiv2.dat holds records, until visit returns false.
void forEachBearer(const Database& db, const NameLinks& links, double highestRin,
                   const std::function<bool(Rin rin, const IndividualRecord& person)>& visit);

// The dialogue's search: looks the names up, then offers every individual who bears them (forEachBearer).
// Returns the RIN the user accepted, or none when the search-again question is to follow (after the
// not-found message, or at once when the user quit the candidates).
std::optional<Rin> searchByName(Console& console, const Database& db, const NameQuery& query,
                                double highestRin);

}  // namespace gorven
