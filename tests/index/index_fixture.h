#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "index/ancestor_index.h"
#include "tests/support/families.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {

// The base (RIN 1) and its line of fathers, `generations` deep. The father of generation g has RIN 2g + 1;
// each has both parents, his mother (RIN 2g + 2, no parents recorded) beside the next father.
inline std::vector<Child> fathersLine(int generations) {
  std::vector<Child> line;
  for (int g = 0; g < generations; ++g) line.push_back({2 * g + 1, 2 * g + 3, 2 * g + 2});
  return line;
}

// An ancestor path as the tests write it: Ahnentafel number and RIN.
using Path = std::pair<uint64_t, float>;

inline Path pathOf(const IndexEntry& entry) {
  return {static_cast<uint64_t>(entry.number), entry.rin.value()};
}

// Stores `link` as the parents link (offset 78) of record `record` of data/indiv2.dat: record 1 is the
// header, record r + 1 the individual with RIN r.
inline void storeParentsLink(const Folder& work, size_t record, int16_t link) {
  const size_t offset = (record - 1) * kIndividualRecordLength + 78;
  work.patch("data/indiv2.dat", offset,
             {static_cast<char>(link & 0xff), static_cast<char>((link >> 8) & 0xff)});
}

// A database written into the data folder, whose index is built in the working folder.
struct IndexFixture : RunFixture {
  // Every entry of gorven.idx, in the file's order.
  std::vector<Path> indexPaths() {
    const AncestorIndex index = openAncestorIndex(*files);
    std::vector<Path> paths;
    for (uint64_t i = 1; i <= indexEntryCount(index); ++i) paths.push_back(pathOf(readIndexEntry(index, i)));
    return paths;
  }
};

}  // namespace gorven::test
