#pragma once

#include <memory>
#include <string>

#include "platform/files/file_system.h"
#include "platform/files/posix_open.h"

namespace gorven {

// Creates the text file `path` anew, as FileSystem::createTextFile says: the lines, each followed by
// `lineEnd`, go to a fresh file beside it, which close() renames to `path`. Until then a signal that ends
// the program removes it.
Status createPosixTextFile(const PosixPath& path, std::string lineEnd, std::unique_ptr<TextWriter>* file);
Status openPosixTextFile(const PosixPath& path, std::unique_ptr<TextReader>* file);

}  // namespace gorven
