#pragma once

#include "tests/select/selection_scenario.h"

namespace gorven::test {

// Twelve people for the search: four Ashdowns (one with Lee as second given name, one with Lee as first,
// one without given names), a Müller, a John without surname, a surname in small letters, one beginning
// with a digit, and "Smith" and "Boston" only as a second given name and a birth place.
inline constexpr const char* kSearchFamily = R"(
person 1 F surname="Ashdown" given="Mara" born="5 Jan 1850"
person 2 M surname="Ashdown" given="Tobias" given2="Lee" born="2 Mar 1848"
person 3 F surname="Kell" given="Ines" given2="Smith" born="Jul 1852"
person 4 M surname="Ashdown" given="Lee"
person 5 M surname="Müller" given="Jörg" born="Abt 1901"
person 6 M surname="Ashdown"
person 7 M given="John"
person 8 F surname="Dray" given="Hanna" bplace="Boston"
person 9 M surname="van Dorn" given="Otto"
person 10 M surname="3rd Dray" given="Paul"
person 11 F surname="Kell" given="Rosa"
person 12 M surname="Kell" given="Sven"
)";

// Overwrites the highest RIN in the header of indiv2.dat with `text` (10 characters).
inline void claimHighestRin(SelectionScenario& s, const std::string& text) {
  s.data.patch("indiv2.dat", 1, text);
}

}  // namespace gorven::test
