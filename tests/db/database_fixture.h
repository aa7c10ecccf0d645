#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_fixture.h"

namespace gorven::test {

// A database written by the writer into the data folder and opened through the real file system, with
// failures going to the recovery dialogue on the in-memory console.
class DatabaseTest : public ::testing::Test, public RunFixture {
 protected:
  void write(std::string_view description) { writeData(description); }
  Database open() { return openData(); }
  void patch(const std::string& file, size_t offset, const std::string& bytes) {
    folder.patch(file, offset, bytes);
  }

  // The data folder.
  const Folder& folder = data;
};

// One person with a surname and a given name.
inline std::string onePerson(const std::string& surname, const std::string& given) {
  return "person 1 M surname=\"" + surname + "\" given=\"" + given + "\"\n";
}

}  // namespace gorven::test
