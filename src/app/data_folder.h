#pragma once

#include <string>
#include <string_view>

#include "app/session.h"

namespace gorven {

// The folder text as the program uses it: the typed text with one "/" appended unless it ends in one.
std::string dataFolderOf(std::string_view typed);

// The start of a run: three empty lines, then the folder prompt and the presence test of indiv2.dat, with
// the data-not-found and path-not-found dialogues. Returns true when the data is present (session.dataFolder
// is set), false when the user chose to quit.
bool startRun(Session& session);

}  // namespace gorven
