#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/memory_file_system.h"
#include "tools/fuzz/program_input.h"

namespace gorven::fuzz {

// The folder of the database in memory: the folder an empty answer to the first question names.
inline constexpr const char* kDataFolder = "/";
inline constexpr const char* kDatabaseFileNames[] = {"indiv2.dat", "marr2.dat", "name2.dat"};

// The paths of the files of `input` in memory: the database in kDataFolder, and gorven.idx in the working
// folder when the input holds one.
std::set<std::string> inputPaths(const ProgramInput& input);

// Runs the whole program as script mode does, on the files of `input` in `memory`, with the script on a
// script console whose transcript goes to the null device and a fake printer. Returns when the program has
// ended, however it ends.
//
// The work of one input is bounded by a small disk: the bytes the program writes count, and a write that
// does not fit fails as on a full disk, at the recovery point, which asks the script. An ancestry that
// loops through both parents of someone has 2^52 paths; the program's own bound of 2^24 entries would take
// seconds, but the walk writes a line per entry and so stops at the disk's end.
void runWholeProgram(const ProgramInput& input, test::MemoryFileSystem& memory);

// The command line of `input` when the first line of its script names a command (one isCommand knows):
// that name, then the script's further lines, one argument a line. Empty when the script answers the
// dialogue.
std::vector<std::string> commandLineOf(const ProgramInput& input);

// What a command did: its exit status and what it wrote to standard output and standard error.
struct CommandRun {
  int exitStatus = 0;
  std::string output;
  std::string errors;
};

// Runs the command line `arguments` (a command's name first) as the program runs a command, on the files
// of `input` in `memory` on the small disk, with its standard output and error in files in memory, a fake
// printer. None when the command is not run: a
// command that may walk the ancestry of a base (any but those known to walk none) runs only on a database
// whose every ancestry is small, since the program's own bound of 2^24 entries would take seconds and the
// commands keep their walk in memory, where no small disk stops it.
std::optional<CommandRun> runCommandLine(const ProgramInput& input, const std::vector<std::string>& arguments,
                                         test::MemoryFileSystem& memory);

}  // namespace gorven::fuzz
