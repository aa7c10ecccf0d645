/*
 * Makes a uniquely named folder and hands its path, ending in "/", to the base class.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace gorven::test {
namespace {

std::string makeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gorven-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so `pattern` becomes the path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern + "/";
}

}  // namespace

TempFolder::TempFolder() : Folder(makeTemporaryFolder()) {}

TempFolder::~TempFolder() {
  // Takes the error, which would otherwise be thrown out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path(), ignored);
}

}  // namespace gorven::test
