#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"

namespace gorven::bench {

// Writes the database of `family` into the folder "data/" of `folder`, which it makes; throws
// std::runtime_error when the database cannot be written.
void writeDataFolder(const std::string& folder, const writer::Family& family);

// A working folder for the benchmarks: a database in "data/" and the base individual whose ancestor index
// the benchmarks build.
class WorkFolder {
 public:
  // The collapsing ancestry of `generations` generations, with base RIN 1: 2^(generations + 1) - 1
  // entries.
  explicit WorkFolder(int generations);
  // A copy of the database in `databaseFolder` with its largest base: the RIN whose ancestor index has the
  // most entries.
  explicit WorkFolder(const std::string& databaseFolder);

  const std::string& path() const { return work_.path(); }
  int baseRin() const { return baseRin_; }
  // The entries of the index of the base RIN.
  uint64_t entries() const { return entries_; }
  std::string chartFile() const { return path() + "data/AHNENTAF.TXT"; }

  // Builds gorven.idx with the program's own index build, in a child process, so that the benchmark's own
  // peak memory never holds the build's.
  void buildIndexApart();

  test::TempFolder work_;
  int baseRin_ = 1;
  uint64_t entries_ = 0;
};

// A work folder made when the first of its benchmarks runs, so that a filter that leaves them all out never
// makes it.
class LazyWorkFolder {
 public:
  explicit LazyWorkFolder(std::function<std::unique_ptr<WorkFolder>()> make) : make_(std::move(make)) {}
  WorkFolder& get() {
    if (work_ == nullptr) work_ = make_();
    return *work_;
  }

 private:
  std::function<std::unique_ptr<WorkFolder>()> make_;
  std::unique_ptr<WorkFolder> work_;
};

// The value of the argument that begins with `option` ("--program="), if there is one.
std::optional<std::string> argumentValue(int argc, char** argv, std::string_view option);
// The folder named by --database=FOLDER among the arguments, if there is one.
std::optional<std::string> databaseArgument(int argc, char** argv);

// Copies the file `path` twice, to two new files beside it, and returns the seconds that took; the copies
// are removed afterwards. It is the floor of a chart written to its file and shown in a transcript of the
// same size.
double copyTwiceSeconds(const std::string& path);

}  // namespace gorven::bench
