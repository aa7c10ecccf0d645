#pragma once

#include <cstdint>
#include <string>

#include "tests/support/temp_folder.h"

namespace gorven::bench {

// A working folder for the chart benchmarks: a database in "data/" and, as gorven.idx, the ancestor index
// of one base individual, built by the program's own index build.
class ChartWork {
 public:
  // The collapsing ancestry of `generations` generations, with base RIN 1: 2^(generations + 1) - 1
  // entries.
  explicit ChartWork(int generations);
  // A copy of the database in `databaseFolder` with the index of its largest base: the RIN whose ancestor
  // index has the most entries.
  explicit ChartWork(const std::string& databaseFolder);

  const std::string& path() const { return work_.path(); }
  int baseRin() const { return baseRin_; }
  uint64_t entries() const { return entries_; }
  std::string chartFile() const { return path() + "data/AHNENTAF.TXT"; }

 private:
  // Builds the index in a child process, so that the benchmark's own peak memory never holds the build's.
  void buildIndex();

  testing::TempFolder work_;
  int baseRin_ = 1;
  uint64_t entries_ = 0;
};

// Copies the file `path` twice, to two new files beside it, and returns the seconds that took; the copies
// are removed afterwards. It is the floor of a chart written to its file and shown in a transcript of the
// same size.
double copyTwiceSeconds(const std::string& path);

}  // namespace gorven::bench
