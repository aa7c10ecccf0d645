#pragma once

// What the terminal tests share: the program in a run folder on an emulated terminal, ways of reading its
// screen, and a long chart to scroll through.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/emulated_terminal.h"
#include "tests/e2e/program_run.h"
#include "tools/writer/family_builders.h"
#include "tools/writer/family_writer.h"

namespace gorven::test {

// The program started in a run folder on an emulated terminal.
struct TerminalRun {
  explicit TerminalRun(int rows = 25, int columns = 80, const std::string& type = "xterm-256color")
      : terminal(folder.path(), rows, columns, type) {}
  bool reachedFolderPrompt() { return terminal.waitForText("data files ?"); }
  // Types each step's keys and waits for its text to show; false at the first step whose text does not.
  struct Step {
    std::string_view keys;
    std::string_view shows;
  };
  bool answer(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
      terminal.type(step.keys);
      if (!terminal.waitForText(step.shows)) return false;
    }
    return true;
  }

  RunFolder folder;
  EmulatedTerminal terminal;
};

inline std::string blanks(int count) { return std::string(static_cast<size_t>(count), ' '); }

// The characters of the row that look bright, in order.
inline std::string brightText(const EmulatedTerminal& terminal, int row) {
  const std::string text = terminal.rowText(row);
  std::string bright;
  for (size_t i = 0; i < text.size(); ++i) {
    if (terminal.shadeAt(row, static_cast<int>(i) + 1) == 'F') bright += text[i];
  }
  return bright;
}

// The first `rows` rows as the terminal shows them (all by default), with each row's looks, for comparing
// two moments.
inline std::string screenWithShades(const EmulatedTerminal& terminal, int rows = 0) {
  std::string screen;
  for (int row = 1; row <= (rows > 0 ? rows : terminal.rows()); ++row) {
    screen += terminal.rowText(row) + "|" + terminal.rowShades(row) + "\n";
  }
  return screen;
}

// The Ahnentafel chart of 1023 ancestors, from the database in the folder "long" of a run folder, shown on
// the screen only: far more rows than the screen has.
namespace long_chart {

inline void writeDatabase(const std::string& runFolder) {
  std::filesystem::create_directory(runFolder + "long");
  if (!writer::writeDatabase(writer::collapsingAncestry(9), runFolder + "long/").ok()) std::abort();
}

// The script transcript of a run up to the question after the chart, one line per screen row; the chart's
// rows are its last lines, the question the very last.
inline const std::vector<std::string>& transcript() {
  static const std::vector<std::string> lines = [] {
    RunFolder folder;
    writeDatabase(folder.path());
    const std::string output = runWithInput(folder.path(), "long\n\nA\nN\n").output;
    std::vector<std::string> split;
    for (size_t start = 0; start < output.size();) {
      const size_t end = output.find('\n', start);
      split.push_back(output.substr(start, end - start));
      start = end + 1;
    }
    return split;
  }();
  return lines;
}

// Runs the chart on `run`'s terminal up to the question after it; false when it did not get there.
inline bool show(TerminalRun& run) {
  writeDatabase(run.folder.path());
  if (!run.reachedFolderPrompt() ||
      !run.answer({{"long\r", "Enter base RIN"}, {"\r", "hnentafel ?"}, {"A", ">either ?"}})) {
    return false;
  }
  const int rows = run.terminal.rows();
  run.terminal.type("N");
  return run.terminal.waitForRow(rows - 1, ">nother run or <");
}

}  // namespace long_chart
}  // namespace gorven::test
