#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/printing/printer.h"
#include "platform/printing/spooler_printer.h"

namespace gorven {

// What a command works with: the file system of the working folder, the standard descriptors, the way to
// a printer, and the program's version, which the files a command writes for other programs name.
struct CommandContext {
  FileSystem& files;
  int standardOutput;
  int standardError;
  std::function<std::unique_ptr<Printer>(SpoolerSettings settings)> makePrinter;
  std::string_view version;
};

// One command of the command line.
struct Command {
  std::string_view name;
  // One line for `gorven help`.
  std::string_view summary;
  // The text of `gorven NAME --help`, within 80 columns, ending in a line end.
  std::string_view usage;
  // Runs the command with the arguments after its name and returns its exit status. A command that
  // cannot go on throws CommandFailure.
  int (*run)(const std::vector<std::string>& arguments, CommandContext& context);
};

// Writes `line` and a line end to standard error, its control characters shown (withControlsShown), so that
// a file name or a spooler's answer in it cannot steer the terminal; nothing is reported when it cannot be
// written.
void sayOnStandardError(const CommandContext& context, std::string_view line);

}  // namespace gorven
