/*
 * Words a command's progress line and decides whether it may show; the header's inline methods ask
 * whether the line is due before any text is built here.
 */
#include "commands/command_progress.h"

#include <string>

#include "platform/base/number_to_text.h"

namespace gorven {

// Standard output matters only when it is a terminal; redirected to a file, it leaves the line
// showing.
CommandProgress::CommandProgress(const CommandContext& context, const Arguments& arguments,
                                 bool writesStandardOutput)
    : line_(context.standardError,
            !arguments.has("--quiet") && !(writesStandardOutput && isTerminal(context.standardOutput))) {}

void CommandProgress::showPaths(uint64_t paths) {
  line_.show("gorven: " + groupedCount(paths) + " paths counted");
}

void CommandProgress::showEntries(std::string_view what, uint64_t done, uint64_t total) {
  std::string text = "gorven: " + std::string(what);
  if (total == 0) {
    text += ": " + groupedCount(done) + " entries written";
  } else {
    // Integer division rounds down: 2 of 3 entries show as 66%.
    text += " " + std::to_string(done * 100 / total) + "% written (" + groupedCount(done) + " of " +
            groupedCount(total) + " entries)";
  }
  line_.show(text);
}

}  // namespace gorven
