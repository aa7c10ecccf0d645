#pragma once

#include <memory>

#include "platform/files/file_system.h"
#include "platform/printing/printer.h"
#include "platform/terminal/console.h"

namespace gorven {

// The recovery policy as a wrapper of the platform. Every operation of the file system, of the files it
// opens and of the printer is carried out until it succeeds: a failure goes to the recovery screens on
// `console`, whose retry carries the operation out again from its beginning and whose abort ends the
// program (ProgramEnd). So the modules the wrappers are handed to see only operations that succeed, and
// never the recovery point itself. The targets must outlive the wrappers.
std::unique_ptr<FileSystem> makeRecoveringFileSystem(FileSystem& target, Console& console);
std::unique_ptr<Printer> makeRecoveringPrinter(Printer& target, Console& console);

}  // namespace gorven
