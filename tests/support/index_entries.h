#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "index/ancestor_index.h"

namespace gorven::test {

// An index entry of number `number` for RIN `rin`.
inline IndexEntry entryOf(double number, float rin) { return IndexEntry{number, Rin(rin)}; }

// The index entries of (number, RIN) pairs, in their order.
inline std::vector<IndexEntry> entriesOf(std::initializer_list<std::pair<double, float>> pairs) {
  std::vector<IndexEntry> entries;
  for (const auto& [number, rin] : pairs) entries.push_back(entryOf(number, rin));
  return entries;
}

}  // namespace gorven::test
