#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command.h"

namespace gorven {

// Whether `word`, the first argument, names a command (help included): the program then runs the command
// instead of the dialogue.
bool isCommand(std::string_view word);

// Whether the arguments after a command's name ask for its usage ("--help" or "-h" among them): the
// command then writes its usage to standard output and ends with status 0, doing nothing else.
bool asksForUsage(std::span<const std::string> arguments);

// Runs the command `arguments[0]` with the arguments after it and returns its exit status: `gorven help`,
// `gorven NAME --help`, or the command itself. A command that fails says so in one line on standard error,
// "gorven: " and its cause, and a mistake on the command line adds how to see the command's usage. Memory
// exhausted (std::bad_alloc) ends it with "gorven: out of memory" and kExitOutOfMemory.
int runCommand(const std::vector<std::string>& arguments, CommandContext& context);

}  // namespace gorven
