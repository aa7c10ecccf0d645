#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/families.h"
#include "tests/support/session_fixture.h"

namespace gorven::testing {

// A database written by the writer into the data folder and opened through the real file system, with
// failures going to a recovery point on the in-memory console.
class DatabaseTest : public ::testing::Test, public SessionFixture {
 protected:
  void write(const writer::Family& family) { writeData(family); }
  Database open() { return openData(); }
  void patch(const std::string& file, size_t offset, const std::string& bytes) {
    folder.patch(file, offset, bytes);
  }

  // The data folder.
  const Folder& folder = data;
};

// One person with a surname and a given name.
inline writer::Family onePerson(const std::string& surname, const std::string& given) {
  writer::Family family;
  family.people = {person(surname, given)};
  return family;
}

}  // namespace gorven::testing
