#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/writer/family_writer.h"

namespace gorven::test {

// Test families are written in the writer's text form (see sample/family.txt). These build the text of
// families too large or too regular to write out by hand.

// One line of a family tree: the individual `rin` is the child of `father` and `mother` (0 for a parent
// who is not recorded).
struct Child {
  int rin;
  int father;
  int mother;
};

// A family of individuals known by their RINs alone, as many as the highest RIN named (at least
// `people`). Children of the same father and mother share one couple.
std::string familyOf(const std::vector<Child>& children, int people = 0);

// One way from a base individual up its parents links: the ancestor reached, its Ahnentafel number and
// its generation (1 for the base).
struct AncestorPath {
  int rin;
  double number;
  int generation;
};

// Every path up from `baseRin` through the parents links of the family `description`, which must hold no
// loop: each individual comes before its father's ancestry, and that before its mother's.
std::vector<AncestorPath> ancestorPaths(std::string_view description, int baseRin);
// The same for a family the writer's builders made.
std::vector<AncestorPath> ancestorPaths(const writer::Family& family, int baseRin);

// People who try the name search: a given name without a surname (1, 5), with one (2) and with the
// placeholder surname UNKNOWN (3), and letters that code page 437 lacks or has no capital for (4, 6, 7).
inline constexpr const char* kRoyalFamily = R"(
person 1 M given="Albert" given2="Edward"
person 2 M surname="Coburg" given="Albert"
person 3 M surname="UNKNOWN" given="Albert"
person 4 F surname="Marchetaud" given="Adèle"
person 5 M given="Alberich"
person 6 F surname="de_Beauharnais" given="Joséphine"
person 7 F surname="Trèves" given="Rotrude"
)";

}  // namespace gorven::test
