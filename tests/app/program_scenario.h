#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/recovery.h"
#include "app/run_sequence.h"
#include "platform/posix_file_system.h"
#include "tests/support/fake_printer.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"

namespace gorven::testing {

// A whole execution of the program in a fresh working folder, on the in-memory screen.
struct ProgramScenario {
  TempFolder work;
  MemoryConsole console;
  FakePrinter printer;
  std::unique_ptr<FileSystem> files = makePosixFileSystem(work.path());

  // Writes `family` into the folder `name` of the working folder.
  void writeData(const writer::Family& family, const std::string& name = "data") {
    work.write(name + "/.keep", "");
    std::filesystem::remove(work.path() + name + "/.keep");
    ASSERT_TRUE(writer::writeDatabase(family, work.path() + name + "/").ok());
  }

  int run() { return runProgram(console, *files, printer); }
};

// Three people: a child with both parents.
inline writer::Family smallFamily() {
  writer::Family family;
  family.people.resize(3);
  family.people[0].surname = "Ashdown";
  family.people[0].given1 = "Mara";
  family.people[0].sex = 'F';
  family.people[0].parents = 1;
  family.people[1].surname = "Ashdown";
  family.people[1].given1 = "Tobias";
  family.people[2].surname = "Kell";
  family.people[2].given1 = "Ines";
  family.people[2].sex = 'F';
  family.couples.push_back(writer::FamilyCouple{2, 3, {}, {}});
  return family;
}

}  // namespace gorven::testing
