#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "db/database.h"
#include "db/paf_store.h"
#include "platform/files/checked_files.h"
#include "platform/files/posix_folder_listing.h"
#include "platform/files/posix_home_folder.h"
#include "platform/files/posix_unfinished_files.h"
#include "platform/printing/checked_printer.h"
#include "tests/support/fake_printer.h"
#include "tests/support/folder.h"
#include "tests/support/memory_console.h"
#include "tests/support/recording_file_system.h"
#include "tests/support/temp_folder.h"
#include "ui/recovery_screens.h"

namespace gorven::test {

// What a step of the program works with, as the program wires it, on a fresh working folder: the
// in-memory screen and keyboard keeping their transcript, the real file system on the working folder seen
// through a recording one that fails on demand, with the real folders, home folder and registry of
// unfinished files beside it, the fake printer, and the file system and the printer checked by the
// recovery screens. The data folder is "data/".
struct RunFixture {
  RunFixture();

  TempFolder work;
  Folder data{work.path() + "data/"};
  MemoryConsole console;
  FakePrinter printer;
  std::unique_ptr<FileSystem> disk;
  RecordingFileSystem recorder{*disk};
  PosixFolderListing folders{work.path()};
  PosixHomeFolder home;
  PosixUnfinishedFiles unfinished{work.path()};
  // What the modules are handed: failures go to the recovery screens on the console.
  RecoveryScreens recovery{console};
  std::unique_ptr<CheckedFileSystem> files;
  std::unique_ptr<CheckedPrinter> recoveringPrinter;
  std::string dataFolder = "data/";

  // Writes the database of `description` (the writer's text form, see sample/family.txt) into the data
  // folder, or into `folder` (ending in "/") of the working folder.
  void writeData(std::string_view description, const std::string& folder = "data/");
  Database openData() { return openDatabase(*files, dataFolder); }
  // The data folder's database as a family store.
  PafStore openStore() { return PafStore(openData()); }
};

}  // namespace gorven::test
