#pragma once

#include <optional>
#include <string_view>

#include "family/family_store.h"
#include "platform/terminal/console.h"

namespace gorven {

// The query of a surname and given name typed on the selection screen (code page 437): whole names, in
// the store's UTF-8.
NameQuery nameQueryOf(std::string_view surname, std::string_view givenName);

// The dialogue's search for a typed surname and given name (code page 437): looks the names up, then
// offers every person who bears them (FamilyStore::findBearers). Returns the RIN the user accepted, or none
// when the search-again question is to follow (after the not-found message, which shows the surname in
// display capitals and the given name with a capital first letter, or at once when the user quit the
// candidates).
std::optional<Rin> searchByName(Console& console, const FamilyStore& store, std::string_view surname,
                                std::string_view givenName);

}  // namespace gorven
