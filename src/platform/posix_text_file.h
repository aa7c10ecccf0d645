#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"

namespace gorven {

// Creates the text file at `path` (already resolved), replacing one of the same name.
Status createPosixTextFile(const std::string& path, std::unique_ptr<TextWriter>* file);
Status openPosixTextFile(const std::string& path, std::unique_ptr<TextReader>* file);

}  // namespace gorven
