/*
 * Writes a family as a database below the working folder, making the folder first; a failed write
 * marks the test as failed but does not stop its body.
 */
#include "tests/support/session_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace gorven::testing {

void SessionFixture::writeData(const writer::Family& family, const std::string& folder) {
  std::filesystem::create_directories(work.path() + folder);
  const Status status = writer::writeDatabase(family, work.path() + folder);
  ASSERT_TRUE(status.ok()) << status.message();
}

}  // namespace gorven::testing
