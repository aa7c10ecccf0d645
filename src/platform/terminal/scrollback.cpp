/*
 * Keeps rows in a ring of separately allocated blocks, so growth never moves a row already stored.
 */
#include "platform/terminal/scrollback.h"

namespace gorven {

static_assert(Scrollback::kCapacity % 1000 == 0, "the ring is made of whole blocks");

Scrollback::Scrollback() = default;
Scrollback::~Scrollback() = default;

Scrollback::Row& Scrollback::slot(uint64_t position) {
  const size_t ring = static_cast<size_t>(position % kCapacity);
  const size_t block = ring / kBlockRows;
  // Rows are kept at positions 0, 1, 2 and so on, so a missing block is the next one to append.
  if (block == blocks_.size()) blocks_.push_back(std::make_unique<Block>());
  return (*blocks_[block])[ring % kBlockRows];
}

const Scrollback::Row& Scrollback::slot(uint64_t position) const {
  const size_t ring = static_cast<size_t>(position % kCapacity);
  return (*blocks_[ring / kBlockRows])[ring % kBlockRows];
}

void Scrollback::keep(const ScreenRow& cells) { slot(kept_++) = cells; }

ScreenCell Scrollback::cell(size_t index, int column) const {
  // With 100,005 rows kept, index 0 is position 5, the oldest not yet overwritten.
  return slot(kept_ - size() + index).cell(static_cast<size_t>(column - 1));
}

}  // namespace gorven
