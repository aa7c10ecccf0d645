#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_system.h"
#include "platform/terminal/console.h"

namespace gorven {

// The folder text as the program uses it: the typed text with one "/" appended unless it ends in one.
std::string dataFolderOf(std::string_view typed);

// The start of a run: three empty lines, then the folder prompt and the presence test of indiv2.dat, with
// the data-not-found and path-not-found dialogues. Returns the data folder when the data is present, none
// when the user chose to quit. The presence test has failures of its own, so `files` is the plain file
// system, not one that resolves failures by the recovery dialogue.
std::optional<std::string> startRun(Console& console, FileSystem& files);

}  // namespace gorven
