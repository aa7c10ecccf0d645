#include "index/generation_sort.h"

#include <bit>

namespace gorven {

void GenerationSort::add(const IndexEntry& entry) {
  const size_t g = std::bit_width(static_cast<uint64_t>(entry.number)) - 1;
  Block* block = lastBlocks_[g];
  if (block == nullptr || block->count == kBlockEntries) {
    // Entries are written before they are read, so the block's arrays are not filled first.
    generations_[g].push_back(std::make_unique_for_overwrite<Block>());
    block = lastBlocks_[g] = generations_[g].back().get();
  }
  block->numbers[block->count] = entry.number;
  block->rins[block->count] = entry.rin.value();
  ++block->count;
  ++size_;
}

}  // namespace gorven
