#pragma once

#include <memory>
#include <string>

#include "platform/files/file_system.h"

namespace gorven {

// Writes text lines to the open descriptor `fd` (standard output, say), each line followed by `lineEnd`.
// The lines wait in a buffer until it is full or close() writes them out; the descriptor stays open.
// Failures name the descriptor as `shownName` ("standard output").
std::unique_ptr<TextWriter> makeDescriptorWriter(int fd, std::string shownName, std::string lineEnd);

// The same for a character device or a pipe opened for the writer, which it closes at the end of its life,
// and for an open descriptor of the process that the path names (/dev/stdout, /dev/fd/N, a link to
// /proc/self/fd/N, see descriptorNamedBy), which is written as it is, whatever file it has open.
Status openDeviceWriter(const std::string& resolvedPath, std::string shownPath, std::string lineEnd,
                        std::unique_ptr<TextWriter>* file);

}  // namespace gorven
