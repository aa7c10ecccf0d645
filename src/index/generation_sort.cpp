#include "index/generation_sort.h"

#include <bit>

namespace gorven {

void GenerationSort::add(const IndexEntry& entry) {
  const auto number = static_cast<uint64_t>(entry.number);
  Generation& generation = generations_[std::bit_width(number) - 1];
  if (generation.empty() || generation.back()->count == kBlockEntries) {
    generation.push_back(std::make_unique<Block>());
  }
  Block& block = *generation.back();
  block.numbers[block.count] = entry.number;
  block.rins[block.count] = entry.rin;
  ++block.count;
  ++size_;
}

}  // namespace gorven
