#pragma once

#include "tests/select/selection_scenario.h"

namespace gorven::testing {

// Twelve people for the search: four Ashdowns (one with Lee as second given name, one with Lee as first,
// one without given names), a Müller, a John without surname, a surname in small letters, one beginning
// with a digit, and "Smith" and "Boston" only as a second given name and a birth place.
inline writer::Family searchFamily() {
  writer::Family family;
  family.people = {
      person("Ashdown", "Mara", "", 'F', {1850, 1, 5}),       // 1
      person("Ashdown", "Tobias", "Lee", 'M', {1848, 3, 2}),  // 2
      person("Kell", "Ines", "Smith", 'F', {1852, 7, 0}),     // 3
      person("Ashdown", "Lee", "", 'M'),                      // 4
      person("Müller", "Jörg", "", 'M', {1901, 0, 0, 1}),     // 5
      person("Ashdown", "", "", 'M'),                         // 6
      person("", "John", "", 'M'),                            // 7
      person("Dray", "Hanna", "", 'F'),                       // 8
      person("van Dorn", "Otto", "", 'M'),                    // 9
      person("3rd Dray", "Paul", "", 'M'),                    // 10
      person("Kell", "Rosa", "", 'F'),                        // 11
      person("Kell", "Sven", "", 'M'),                        // 12
  };
  family.people[7].birthPlace = {"Boston", "", ""};
  return family;
}

// Overwrites the highest RIN in the header of indiv2.dat with `text` (10 characters).
inline void claimHighestRin(SelectionScenario& s, const std::string& text) {
  s.data.patch("indiv2.dat", 1, text);
}

}  // namespace gorven::testing
