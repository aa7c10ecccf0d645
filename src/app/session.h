#pragma once

#include <string>

#include "app/recovery.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/printer.h"

namespace gorven {

// What every step of a run works with: the outside world and the values a run sets.
struct Session {
  Console& console;
  FileSystem& files;
  Printer& printer;
  Recovery& recovery;
  // The folder typed at the start of the run, ending in "/".
  std::string dataFolder;
};

// The ancestor index lies in the working directory.
inline constexpr const char* kIndexFileName = "gorven.idx";

}  // namespace gorven
