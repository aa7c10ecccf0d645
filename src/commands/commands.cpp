/*
 * Finds a command by its name, runs it and turns what it throws into a message and an exit status.
 * A single table of commands serves the lookup, the help list and the dispatch, so a command
 * missing from it can be neither run nor listed. The help command is itself an entry of that table
 * and is run like the others.
 */
#include "commands/commands.h"

#include <algorithm>
#include <new>

#include "commands/ahnentafel_command.h"
#include "commands/arguments.h"
#include "commands/check_command.h"
#include "commands/command_failure.h"
#include "commands/command_output.h"
#include "commands/descendant_command.h"
#include "commands/descendants_command.h"
#include "commands/export_command.h"
#include "commands/family_command.h"
#include "commands/fan_command.h"
#include "commands/find_command.h"
#include "commands/inbreeding_command.h"
#include "commands/pedigree_command.h"
#include "commands/relate_command.h"
#include "commands/summary_command.h"
#include "platform/base/cleanup.h"

namespace gorven {
namespace {

// Declared ahead because the definitions form a circle: kHelpCommand holds runHelp, which reads
// kCommands, which holds kHelpCommand.
int runHelp(const Arguments& args, CommandContext& context);

const Command kHelpCommand{
    .name = "help",
    .summary = "show the commands, or the usage of one",
    .operands = "[COMMAND]",
    .about = "Lists the commands, or shows the usage of COMMAND.\n",
    .run = runHelp,
};

// The commands, in the order `gorven help` lists them.
const Command* const kCommands[] = {
    &kAhnentafelCommand, &kDescendantCommand, &kDescendantsCommand, &kFamilyCommand, &kFanCommand,
    &kPedigreeCommand,   &kFindCommand,       &kSummaryCommand,     &kRelateCommand, &kInbreedingCommand,
    &kExportCommand,     &kCheckCommand,      &kHelpCommand,
};

// The name must match exactly, letter case included; null when no command has it.
const Command* commandNamed(std::string_view name) {
  const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&](const Command* command) { return command->name == name; });
  return found == std::end(kCommands) ? nullptr : *found;
}

// Writes `text`, whole lines ending in LF, to standard output.
void writeText(CommandContext& context, std::string_view text) {
  // Declared before the writer, which is given a reference to it, so that it is destroyed after
  // the writer.
  CommandFailurePolicy policy;
  const std::unique_ptr<CheckedTextWriter> output =
      openCommandOutput(context.files, policy, std::nullopt, context.standardOutput, LineEnd::kLf);
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    // Without a further line end, end is npos and the count is huge; substr cuts it to what is
    // left. "a\nb\n" gives two lines and no empty third.
    output->writeLine(text.substr(start, end - start));
    start = end == std::string_view::npos ? text.size() : end + 1;
  }
  output->close();
}

std::string commandList() {
  std::string text =
      "Usage: gorven [--printer NAME] [--print-as raw|text]   the dialogue\n"
      "       gorven COMMAND [ARGUMENT]...                    a command\n\nCommands:\n";
  // Two blanks after the longest name, which the bash completion reads the names by.
  size_t column = 0;
  // The 4 is the indent of two blanks plus the two blanks after the name: "descendants", with 11
  // letters, needs a column of 15.
  for (const Command* command : kCommands) column = std::max(column, command->name.size() + 4);
  for (const Command* command : kCommands) {
    std::string line = "  " + std::string(command->name);
    line.resize(column, ' ');
    text += line + std::string(command->summary) + "\n";
  }
  return text +
         "\n'gorven COMMAND --help' shows a command's usage, 'gorven --help' the dialogue's;\n"
         "gorven(1) tells more.\n";
}

int runHelp(const Arguments& args, CommandContext& context) {
  const std::vector<std::string>& names = args.positionals();
  if (names.size() > 1) usageMistake("help takes one command at most");
  if (names.empty()) {
    writeText(context, commandList());
    return kExitDone;
  }
  const Command* command = commandNamed(names[0]);
  // The dereference below relies on usageMistake not returning.
  if (command == nullptr) usageMistake("no command '" + names[0] + "'");
  writeText(context, usageOf(*command));
  return kExitDone;
}

}  // namespace

bool isCommand(std::string_view word) { return commandNamed(word) != nullptr; }

// Looks at each argument without knowing the options, so a "-h" meant as the value of --title also
// asks for the usage.
bool asksForUsage(std::span<const std::string> arguments) {
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const std::string& argument) { return argument == "--help" || argument == "-h"; });
}

int runCommand(const std::vector<std::string>& arguments, CommandContext& context) {
  // The caller must have checked the first argument with isCommand: an empty list or an unknown
  // name has nothing to dereference here.
  const Command& command = *commandNamed(arguments.front());
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  try {
    // Comes before the arguments are parsed, so that the usage can be had even when required
    // options are missing.
    if (asksForUsage(rest)) {
      writeText(context, usageOf(command));
      return kExitDone;
    }
    // Parsing happens inside the try, so a CommandFailure from it is reported like one from the
    // command itself. Exceptions of other types than the two caught below go on to the caller.
    return command.run(Arguments(rest, command.options, command.sharedOptions), context);
  } catch (const std::bad_alloc&) {
    // The unwinding has removed the unfinished output and freed what the command held.
    sayOnStandardError(context, std::string("gorven: ") + kOutOfMemory);
    return kExitOutOfMemory;
  } catch (const CommandFailure& failure) {
    // An empty message means there is nothing to say, as when the reader of a pipe has gone; the
    // status is still returned.
    if (!failure.message.empty()) sayOnStandardError(context, "gorven: " + failure.message);
    if (failure.exitStatus == kExitCommandUsage) {
      sayOnStandardError(context, "Try 'gorven " + std::string(command.name) + " --help' for its usage.");
    }
    return failure.exitStatus;
  }
}

}  // namespace gorven
