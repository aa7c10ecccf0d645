/*
 * Keeps the latest rows in a ring whose blocks are allocated only as it first fills. kept_ counts
 * the rows ever kept, and its remainder by kCapacity picks the slot, so a full ring overwrites its
 * oldest row.
 */
#include "platform/scrollback.h"

namespace gorven {

static_assert(Scrollback::kCapacity % 1000 == 0, "the ring is made of whole blocks");

Scrollback::Scrollback() = default;
Scrollback::~Scrollback() = default;

Scrollback::Row& Scrollback::slot(uint64_t position) {
  const size_t ring = static_cast<size_t>(position % kCapacity);
  const size_t block = ring / kBlockRows;
  // One new block is enough because keep() takes positions in order.
  if (block == blocks_.size()) blocks_.push_back(std::make_unique<Block>());
  return (*blocks_[block])[ring % kBlockRows];
}

const Scrollback::Row& Scrollback::slot(uint64_t position) const {
  const size_t ring = static_cast<size_t>(position % kCapacity);
  return (*blocks_[ring / kBlockRows])[ring % kBlockRows];
}

void Scrollback::keep(const ScreenModel::Line& cells) {
  Row& row = slot(kept_++);
  for (size_t c = 0; c < cells.size(); ++c) row.characters[c] = cells[c].character;
  for (size_t byte = 0; byte < row.bright.size(); ++byte) {
    uint8_t bits = 0;
    for (size_t bit = 0; bit < 8; ++bit) {
      // One bit a cell: column 10 is index 9, so bit 1 of byte 1. Any colour but kBright reads
      // back as kNormal.
      bits |= static_cast<uint8_t>((cells[byte * 8 + bit].colour == kBright ? 1u : 0u) << bit);
    }
    row.bright[byte] = bits;
  }
}

ScreenModel::Cell Scrollback::cell(size_t index, int column) const {
  // Index size() - 1 is the newest row, at position kept_ - 1.
  const Row& row = slot(kept_ - size() + index);
  const size_t c = static_cast<size_t>(column - 1);
  const bool bright = (row.bright[c / 8] >> (c % 8)) & 1u;
  return ScreenModel::Cell{row.characters[c], bright ? kBright : kNormal};
}

}  // namespace gorven
