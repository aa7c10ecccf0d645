#pragma once

#include <string>
#include <vector>

#include "platform/printing/spooler_printer.h"

namespace gorven {

// What the command line asks for.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion };
  Action action = Action::kRun;
  SpoolerSettings printer;
};

// Reads the arguments after the program's name. On a mistake (an unknown option, a missing or unknown
// value) returns false with `*error` naming it, as "unknown option '--colour'".
bool parseCommandLine(const std::vector<std::string>& arguments, CommandLine* commandLine,
                      std::string* error);

// The text of --help: the options, the files read and written, the environment and the exit statuses.
std::string usageText();
// The text of --version.
std::string versionText();

// The exit status after a mistake on the command line, as sysexits.h names it: EX_USAGE.
inline constexpr int kExitUsage = 64;

}  // namespace gorven
