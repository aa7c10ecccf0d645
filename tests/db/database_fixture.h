#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/recovery.h"
#include "db/database.h"
#include "platform/posix_file_system.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"

namespace gorven::testing {

// A database written by the writer into a temporary folder and opened through the real file system, with
// failures going to a recovery point on the in-memory console.
class DatabaseTest : public ::testing::Test {
 protected:
  void write(const writer::Family& family) { ASSERT_TRUE(writer::writeDatabase(family, folder.path()).ok()); }
  Database open() { return openDatabase(*files, recovery, folder.path()); }

  // Overwrites bytes of a database file in place, for damage no writer would make.
  void patch(const std::string& file, size_t offset, const std::string& bytes) {
    std::string content = folder.read(file);
    if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size(), '\0');
    content.replace(offset, bytes.size(), bytes);
    folder.write(file, content);
  }

  TempFolder folder;
  MemoryConsole console;
  Recovery recovery{console};
  std::unique_ptr<FileSystem> files = makePosixFileSystem();
};

// One person with a surname and a given name.
inline writer::Family onePerson(const std::string& surname, const std::string& given) {
  writer::Family family;
  family.people.resize(1);
  family.people[0].surname = surname;
  family.people[0].given1 = given;
  return family;
}

}  // namespace gorven::testing
