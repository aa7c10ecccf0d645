#pragma once

#include <string>
#include <vector>

#include "select/select_individual.h"
#include "tests/support/exit_status.h"
#include "tests/support/families.h"
#include "tests/support/run_fixture.h"
#include "tests/support/texts.h"

namespace gorven::test {

// The in-memory screen, with a database written into the data folder.
struct SelectionScenario : RunFixture {
  explicit SelectionScenario(std::string_view family) { writeData(family); }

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

// Runs the selection under `heading` and returns the RIN chosen.
inline double select(SelectionScenario& s, std::string_view heading) {
  return selectIndividual(s.console, *s.files, s.dataFolder, heading).value();
}

// Runs the selection of an ancestor and returns the exit status it ended the program with, or -1 when it
// returned.
inline int exitStatusOfSelection(SelectionScenario& s) {
  return exitStatusOf([&] { select(s, "Ancestor"); });
}

}  // namespace gorven::test
