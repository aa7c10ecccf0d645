#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "index/ancestor_index.h"
#include "index/ancestor_walk.h"

namespace gorven {

// The walk's entries, given back in ascending order of number. The walk visits a father's whole ancestry
// before the mother's, so it reaches the numbers of one generation in ascending order; keeping each
// generation's entries apart in the order they came therefore sorts them, in one pass and without
// comparisons.
class GenerationSort {
 public:
  // REQUIRES: the entries of one generation come in ascending order of number, as the walk hands them
  // over; the number is 1 to 2^52.
  void add(const IndexEntry& entry);
  uint64_t size() const { return size_; }

  // Calls visit(entry) for every entry, in ascending order of number.
  template <typename Visit>
  void forEach(Visit&& visit) const {
    for (const Generation& generation : generations_) {
      for (const std::unique_ptr<Block>& block : generation) {
        for (size_t i = 0; i < block->count; ++i) visit(IndexEntry{block->numbers[i], Rin(block->rins[i])});
      }
    }
  }

 private:
  // A generation's entries in the order they came, in blocks that never move once made: a generation of
  // millions of entries is never copied and never needs room for twice its size.
  static constexpr size_t kBlockEntries = 2048;
  // Numbers and RINs are kept apart: they take 12 bytes an entry, where an IndexEntry with its padding
  // takes 16.
  struct Block {
    std::array<double, kBlockEntries> numbers;
    std::array<float, kBlockEntries> rins;
    size_t count = 0;
  };
  using Generation = std::vector<std::unique_ptr<Block>>;

  std::array<Generation, kRecordedGenerations> generations_;
  // Each generation's last block, the one entries are added to; null before its first entry.
  std::array<Block*, kRecordedGenerations> lastBlocks_{};
  uint64_t size_ = 0;
};

}  // namespace gorven
