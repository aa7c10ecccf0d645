#pragma once

#include <string>
#include <string_view>

#include "family/rin.h"
#include "platform/files/checked_files.h"
#include "platform/terminal/console.h"

namespace gorven {

// The individual selection under `heading` ("Ancestor" or "Descendant") in the database of `dataFolder`:
// by a typed RIN or by a surname and given name, each candidate confirmed by the user. Starts again from a
// fresh screen after the range notice or the search-again key. Returns the confirmed RIN; throws ProgramEnd
// when the user quits at the search-again question.
Rin selectIndividual(Console& console, CheckedFileSystem& files, const std::string& dataFolder,
                     std::string_view heading);

}  // namespace gorven
