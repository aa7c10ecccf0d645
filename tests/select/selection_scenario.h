#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/recovery.h"
#include "app/session.h"
#include "platform/posix_file_system.h"
#include "select/select_individual.h"
#include "tests/select/recording_console.h"
#include "tests/support/fake_printer.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"

namespace gorven::testing {

// A session on the in-memory screen, with a database written into the data folder "data/" of a fresh
// working folder.
struct SelectionScenario {
  TempFolder work;
  RecordingConsole console;
  FakePrinter printer;
  std::unique_ptr<FileSystem> files = makePosixFileSystem(work.path());
  Recovery recovery{console};
  Session session{console, *files, printer, recovery, "data/"};

  explicit SelectionScenario(const writer::Family& family) {
    work.write("data/indiv2.dat", "");
    Status status = writer::writeDatabase(family, work.path() + session.dataFolder);
    EXPECT_TRUE(status.ok()) << status.message();
  }

  // The screens shown while the user was asked whether a candidate is the one wanted.
  std::vector<std::string> candidateScreens() const {
    std::vector<std::string> screens;
    for (const std::string& screen : console.screensAtInput()) {
      if (screen.find("Is this the individual you want [Y/N] ?\n") != std::string::npos)
        screens.push_back(screen);
    }
    return screens;
  }
};

inline std::string blanks(size_t count) { return std::string(count, ' '); }

// Runs the selection and returns the exit status it ended the program with, or -1 when it returned.
inline int exitStatusOf(SelectionScenario& s) {
  try {
    selectIndividual(s.session, "Ancestor");
  } catch (const ProgramEnd& end) {
    return end.exitStatus;
  }
  return -1;
}

inline writer::FamilyPerson person(std::string surname, std::string given1, std::string given2, char sex,
                                   writer::FamilyDate birth = {}) {
  writer::FamilyPerson p;
  p.surname = std::move(surname);
  p.given1 = std::move(given1);
  p.given2 = std::move(given2);
  p.sex = sex;
  p.birth = birth;
  return p;
}

}  // namespace gorven::testing
