#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "index/index_entry.h"
#include "index/index_file.h"
#include "tests/support/session_fixture.h"

namespace gorven::testing {

// One line of a family tree: the individual `rin` is the child of `father` and `mother` (0 for a parent
// who is not recorded).
struct Child {
  int rin;
  int father;
  int mother;
};

// A database of individuals known by their RINs alone, as many as the highest RIN named. Children of the
// same father and mother share one couple.
inline writer::Family familyOf(const std::vector<Child>& children, int people = 0) {
  writer::Family family;
  for (const Child& child : children) people = std::max({people, child.rin, child.father, child.mother});
  family.people.resize(static_cast<size_t>(people));
  std::map<std::pair<int, int>, int> couples;
  for (const Child& child : children) {
    auto [place, added] = couples.try_emplace({child.father, child.mother}, family.couples.size() + 1);
    if (added) family.couples.push_back(writer::FamilyCouple{child.father, child.mother, {}, {}});
    family.people[static_cast<size_t>(child.rin - 1)].parents = place->second;
  }
  return family;
}

// The base (RIN 1) and its line of fathers, `generations` deep. The father of generation g has RIN 2g + 1;
// each has both parents, his mother (RIN 2g + 2, no parents recorded) beside the next father.
inline std::vector<Child> fathersLine(int generations) {
  std::vector<Child> line;
  for (int g = 0; g < generations; ++g) line.push_back({2 * g + 1, 2 * g + 3, 2 * g + 2});
  return line;
}

// An ancestor path as the tests write it: Ahnentafel number and RIN.
using Path = std::pair<uint64_t, float>;

inline Path pathOf(const IndexEntry& entry) { return {static_cast<uint64_t>(entry.number), entry.rin}; }

// Stores `link` as the parents link (offset 78) of record `record` of data/indiv2.dat: record 1 is the
// header, record r + 1 the individual with RIN r.
inline void storeParentsLink(const Folder& work, size_t record, int16_t link) {
  const size_t offset = (record - 1) * kIndividualRecordLength + 78;
  work.patch("data/indiv2.dat", offset,
             {static_cast<char>(link & 0xff), static_cast<char>((link >> 8) & 0xff)});
}

// A session on a database written into the data folder, which builds its index in the working folder.
struct IndexFixture : SessionFixture {
  // Every entry of gorven.idx, in the file's order.
  std::vector<Path> indexPaths() {
    const AncestorIndex index = openAncestorIndex(*files, recovery);
    std::vector<Path> paths;
    for (uint64_t i = 1; i <= indexEntryCount(index); ++i) paths.push_back(pathOf(readIndexEntry(index, i)));
    return paths;
  }
};

}  // namespace gorven::testing
