#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "db/database.h"
#include "platform/files/file_system.h"
#include "platform/printing/printer.h"
#include "tests/support/fake_printer.h"
#include "tests/support/folder.h"
#include "tests/support/memory_console.h"
#include "tests/support/recording_file_system.h"
#include "tests/support/temp_folder.h"

namespace gorven::test {

// What a step of the program works with, as the program wires it, on a fresh working folder: the
// in-memory screen and keyboard keeping their transcript, the real file system on the working folder seen
// through a recording one that fails on demand, the fake printer, and the recovery dialogue wrapped
// around the file system and the printer. The data folder is "data/".
struct RunFixture {
  RunFixture();

  TempFolder work;
  Folder data{work.path() + "data/"};
  MemoryConsole console;
  FakePrinter printer;
  std::unique_ptr<FileSystem> disk;
  RecordingFileSystem recorder{*disk};
  // What the modules are handed: failures go to the recovery dialogue on the console.
  std::unique_ptr<FileSystem> files;
  std::unique_ptr<Printer> recoveringPrinter;
  std::string dataFolder = "data/";

  // Writes the database of `description` (the writer's text form, see sample/family.txt) into the data
  // folder, or into `folder` (ending in "/") of the working folder.
  void writeData(std::string_view description, const std::string& folder = "data/");
  Database openData() { return openDatabase(*files, dataFolder); }
};

}  // namespace gorven::test
