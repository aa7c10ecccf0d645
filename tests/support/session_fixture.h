#pragma once

#include <memory>
#include <string>

#include "app/recovery.h"
#include "app/session.h"
#include "db/database.h"
#include "platform/posix_file_system.h"
#include "tests/support/fake_printer.h"
#include "tests/support/folder.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"

namespace gorven::testing {

// A fresh working folder with the data folder "data/", the in-memory screen and keyboard keeping their
// transcript, the fake printer and the real file system on the working folder, joined in a session.
struct SessionFixture {
  SessionFixture() { console.keepTranscript(); }

  TempFolder work;
  Folder data{work.path() + "data/"};
  MemoryConsole console;
  FakePrinter printer;
  std::unique_ptr<FileSystem> files = makePosixFileSystem(work.path());
  Recovery recovery{console};
  Session session{console, *files, printer, recovery, "data/"};

  // Writes `family` as a database into the data folder, or into `folder` (ending in "/") of the working
  // folder.
  void writeData(const writer::Family& family, const std::string& folder = "data/");
  Database openData() { return openDatabase(*files, recovery, session.dataFolder); }
};

}  // namespace gorven::testing
