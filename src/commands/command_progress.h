#pragma once

#include <cstdint>
#include <string_view>

#include "commands/arguments.h"
#include "commands/command.h"
#include "platform/terminal/progress_line.h"

namespace gorven {

// The option that turns the progress line off.
inline constexpr OptionRule kQuietOption{"--quiet", "", "no progress line on standard error"};

// The progress line of a command on standard error, with the texts of its steps: "gorven: 1,234,567
// paths counted", "gorven: chart 43% written (1,803,550 of 4,194,303 entries)". --quiet turns it off;
// it shows only on a terminal (see ProgressLine).
class CommandProgress {
 public:
  // `writesStandardOutput`: the command writes to standard output while the line shows, and when that is
  // a terminal, the line would tear what it shows: it is left out.
  CommandProgress(const CommandContext& context, const Arguments& arguments,
                  bool writesStandardOutput = false);

  // The paths of the ancestry found so far.
  void pathsCounted(uint64_t paths) {
    if (line_.due()) showPaths(paths);
  }
  // `done` of the `total` entries of `what` ("chart", "index") written; a total of 0 is not known.
  void entriesWritten(std::string_view what, uint64_t done, uint64_t total) {
    if (line_.due()) showEntries(what, done, total);
  }
  // The work is done: the line is erased.
  void end() { line_.erase(); }

 private:
  void showPaths(uint64_t paths);
  void showEntries(std::string_view what, uint64_t done, uint64_t total);

  ProgressLine line_;
};

}  // namespace gorven
