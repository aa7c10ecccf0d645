#pragma once

#include "app/run_sequence.h"
#include "tests/support/run_fixture.h"
#include "ui/program_end.h"

namespace gorven::test {

// A whole execution of the program in a fresh working folder, on the in-memory screen. The program wraps
// the recording file system and the fake printer with its recovery dialogue itself.
struct ProgramScenario : RunFixture {
  int run() { return runDialogue(console, dialogueFiles(), printer); }
  DialogueFiles dialogueFiles(FileSystem& through) { return {through, folders, home, unfinished}; }
  DialogueFiles dialogueFiles() { return dialogueFiles(recorder); }
};

// Three people: a child with both parents.
inline constexpr const char* kSmallFamily = R"(
person 1 F surname="Ashdown" given="Mara"
person 2 M surname="Ashdown" given="Tobias"
person 3 F surname="Kell" given="Ines"
couple 1 husband=2 wife=3
child 1 of 1
)";

}  // namespace gorven::test
