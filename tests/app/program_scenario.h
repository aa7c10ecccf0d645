#pragma once

#include "app/run_sequence.h"
#include "tests/support/families.h"
#include "tests/support/session_fixture.h"

namespace gorven::testing {

// A whole execution of the program in a fresh working folder, on the in-memory screen.
struct ProgramScenario : SessionFixture {
  int run() { return runProgram(console, *files, printer); }
};

// Three people: a child with both parents.
inline writer::Family smallFamily() {
  writer::Family family;
  family.people = {person("Ashdown", "Mara", "", 'F'), person("Ashdown", "Tobias"),
                   person("Kell", "Ines", "", 'F')};
  family.people[0].parents = 1;
  family.couples.push_back(writer::FamilyCouple{2, 3, {}, {}});
  return family;
}

}  // namespace gorven::testing
