#pragma once

#include <string>

#include "charts/person_texts.h"

namespace gorven::test {

// The texts of the example entries.
inline PersonTexts examplePerson() {
  return PersonTexts{"SURNAME",     "Given1",         "Given2", " 5 Jan 1850", "Place1, Place2, Place3",
                     " 3 Mar 1910", "Place1, Place2", "123"};
}

inline PersonTexts exampleSpouse() {
  return PersonTexts{"SPOUSENAME", "Given1", "Given2", " Abt  1852", "Place1", "", "", "124"};
}

// RIN 1 and 2 are a couple; 3 (sex U) belongs to the couple of 4 and 5; 6 never married; 7 married nobody;
// 8 and 9 married where only the third piece of the place is known.
inline constexpr const char* kEntryFamily = R"(
person 1 M surname="Hale" given="Tom" born="5 Jan 1850" bplace="Place1" marriage=1
person 2 F surname="Reed" given="Ann" born="5 Jan 1850" bplace="Place1" marriage=1
person 3 U surname="Moss" given="Kit" born="5 Jan 1850" bplace="Place1" marriage=2
person 4 M surname="Vane" given="Joe" born="5 Jan 1850" bplace="Place1" marriage=2
person 5 F surname="Wolf" given="Eva" born="5 Jan 1850" bplace="Place1" marriage=2
person 6 M surname="Lone" given="Sam" born="5 Jan 1850" bplace="Place1"
person 7 F surname="Half" given="Ida" born="5 Jan 1850" bplace="Place1" marriage=3
person 8 F surname="Tarr" given="Una" born="5 Jan 1850" bplace="Place1" marriage=4
person 9 M surname="Pyle" given="Ned" born="5 Jan 1850" bplace="Place1" marriage=4
couple 1 husband=1 wife=2 date="12 Jun 1875" place="Place1|Place2"
couple 2 husband=4 wife=5 date="1876"
couple 3 wife=7 date="1877" place="Place1"
couple 4 husband=9 wife=8 date="1878" place="||Place3"
)";

}  // namespace gorven::test
