#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/writer/family_writer.h"

namespace gorven::testing {

// A person of a test family, without places, death or links.
inline writer::FamilyPerson person(std::string surname, std::string given1, std::string given2 = "",
                                   char sex = 'M', writer::FamilyDate birth = {}) {
  writer::FamilyPerson p;
  p.surname = std::move(surname);
  p.given1 = std::move(given1);
  p.given2 = std::move(given2);
  p.sex = sex;
  p.birth = birth;
  return p;
}

// One way from a base individual up its parents links: the ancestor reached, its Ahnentafel number and
// its generation (1 for the base).
struct AncestorPath {
  int rin;
  double number;
  int generation;
};

// Every path up from `baseRin` through the parents links of `family`, which must hold no loop: each
// individual comes before its father's ancestry, and that before its mother's.
std::vector<AncestorPath> ancestorPaths(const writer::Family& family, int baseRin);

}  // namespace gorven::testing
