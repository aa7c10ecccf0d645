#pragma once

#include <memory>
#include <string>

#include "platform/files/file_system.h"

namespace gorven {

// Writes text lines to the open descriptor `fd` (standard output, say), each line followed by `lineEnd`.
// The lines wait in a buffer until it is full or close() writes them out; the descriptor stays open.
// Failures name the descriptor as `shownName` ("standard output").
std::unique_ptr<TextWriter> makeDescriptorWriter(int fd, std::string shownName, std::string lineEnd);

}  // namespace gorven
