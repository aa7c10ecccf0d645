/*
 * Wires the fixture's members together and writes test databases from their text form.
 */
#include "tests/support/run_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/posix_file_system.h"
#include "tools/writer/family_writer.h"

namespace gorven::test {

// Members are made in the order they are declared: `recorder` and `recovery` come before `files`,
// which is built on both.
RunFixture::RunFixture()
    : disk(makePosixFileSystem(work.path())),
      files(std::make_unique<CheckedFileSystem>(recorder, recovery)),
      recoveringPrinter(std::make_unique<CheckedPrinter>(printer, recovery)) {
  console.keepTranscript();
}

void RunFixture::writeData(std::string_view description, const std::string& folder) {
  writer::Family family;
  Status status = writer::parseFamily(description, &family);
  // A failed assertion leaves this function alone; the test calling it runs on.
  ASSERT_TRUE(status.ok()) << status.message();
  std::filesystem::create_directories(work.path() + folder);
  status = writer::writeDatabase(family, work.path() + folder);
  ASSERT_TRUE(status.ok()) << status.message();
}

}  // namespace gorven::test
