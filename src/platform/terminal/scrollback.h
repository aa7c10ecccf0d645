#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/terminal/screen_row.h"

namespace gorven {

// The rows that scrolled off the top of the screen, oldest first; beyond kCapacity rows the oldest are
// forgotten. A row is kept as the screen holds it, 80 code page 437 bytes and one bit per cell for bright:
// 90 bytes, so the rows take at most kCapacity x 90 = 9,000,000 bytes, allocated block by block as they
// come. Keeping a row is a copy of its 90 bytes; nothing else happens per row.
class Scrollback {
 public:
  static constexpr size_t kCapacity = 100'000;

  Scrollback();
  ~Scrollback();

  void keep(const ScreenRow& cells);
  // Rows kept, at most kCapacity.
  size_t size() const { return kept_ < kCapacity ? static_cast<size_t>(kept_) : kCapacity; }
  // The cell at `column` (from 1) of row `index`: 0 is the oldest row kept, size() - 1 the newest.
  ScreenCell cell(size_t index, int column) const;

 private:
  using Row = ScreenRow;
  static_assert(sizeof(Row) == 90);
  static constexpr size_t kBlockRows = 1000;
  using Block = std::array<Row, kBlockRows>;

  Row& slot(uint64_t position);
  const Row& slot(uint64_t position) const;

  std::vector<std::unique_ptr<Block>> blocks_;
  // Rows kept since the start; row k (from 0) is in slot k % kCapacity.
  uint64_t kept_ = 0;
};

}  // namespace gorven
