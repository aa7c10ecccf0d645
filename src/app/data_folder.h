#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/dialogue_files.h"
#include "platform/terminal/console.h"

namespace gorven {

// The folder text as the program uses it: the typed text, a leading "~" standing for the home folder `home`
// (see expandHome), with one "/" appended unless it ends in one. Every screen shows this folder.
std::string dataFolderOf(std::string_view typed, std::string_view home);

// The start of a run: three empty lines, then the folder prompt, where Tab completes a folder name, and the
// presence test of indiv2.dat, with the dialogues of data not found, of a path not found and of a folder or
// an indiv2.dat that cannot be read (which names it and the cause). Returns the data folder
// when the data is present, none when the user chose to quit. The presence test has failures of its own, so
// `files.files` is the plain file system, not one that resolves failures by the recovery dialogue.
std::optional<std::string> startRun(Console& console, const DialogueFiles& files);

}  // namespace gorven
