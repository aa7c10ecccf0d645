#pragma once

#include "tests/support/memory_file_system.h"
#include "tools/fuzz/program_input.h"

namespace gorven::fuzz {

// The folder of the database in memory: the folder an empty answer to the first question names.
inline constexpr const char* kDataFolder = "/";

// Runs the whole program as script mode does, on the files of `input` in `memory` (the database in
// kDataFolder, the index in the working folder), with the script on a script console whose transcript goes
// to the null device and a fake printer. Returns when the program has ended, however it ends.
//
// The work of one input is bounded by a small disk: the bytes the program writes count, and a write that
// does not fit fails as on a full disk, at the recovery point, which asks the script. An ancestry that
// loops through both parents of someone has 2^52 paths; the program's own bound of 2^24 entries would take
// seconds, but the walk writes a line per entry and so stops at the disk's end.
void runWholeProgram(const ProgramInput& input, test::MemoryFileSystem& memory);

}  // namespace gorven::fuzz
