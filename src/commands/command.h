#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/arguments.h"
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

// One command of the command line. Its usage, `gorven NAME --help`, is built from these (see usageOf), and
// its arguments are read by its option rules before it runs.
struct Command {
  std::string_view name = {};
  // One line for `gorven help`.
  std::string_view summary = {};
  // The arguments before the options in the synopsis: "FOLDER", "FOLDER NAME".
  std::string_view operands = {};
  // The command's own options, then those of the parts it uses (where a chart goes, say), in the order
  // the usage lists them.
  std::span<const OptionRule> options = {};
  std::span<const OptionRule> sharedOptions = {};
  // What the command does, and its exit statuses: lines within 80 columns, each ending in a line end.
  std::string_view about = {};
  std::string_view exitStatuses = {};
  // Runs the command with its arguments and returns its exit status. A command that cannot go on throws
  // CommandFailure.
  int (*run)(const Arguments& arguments, CommandContext& context) = nullptr;
};

// The text of `gorven NAME --help`: the synopsis (the operands and every option, the ones not required in
// brackets, wrapped within 80 columns), what it does, its options with their help, and its exit statuses.
std::string usageOf(const Command& command);

// Writes `line` and a line end to standard error, its control characters shown (withControlsShown), so that
// a file name or a spooler's answer in it cannot steer the terminal; nothing is reported when it cannot be
// written.
void sayOnStandardError(const CommandContext& context, std::string_view line);

}  // namespace gorven
