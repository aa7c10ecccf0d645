#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/database.h"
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
};

NameQuery nameQueryOf(std::string_view surname, std::string_view givenName);

// Looks each name up in the name tree, and a name the tree does not hold among all name records without
// regard to case and accents; then offers every individual who bears them, in ascending RIN order up to
// `highestRin` and no further than indiv2.dat holds records. Returns the RIN the user accepted, or
// none when the search-again question is to follow (after the not-found message, or at once when the user
// quit the candidates).
std::optional<Rin> searchByName(Console& console, const Database& db, const NameQuery& query,
                                double highestRin);

}  // namespace gorven
