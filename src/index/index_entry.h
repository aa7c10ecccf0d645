#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace gorven {

// One record of gorven.idx: the Ahnentafel number as a little-endian IEEE double (offset 0) and the RIN as
// a little-endian IEEE single (offset 8).
struct IndexEntry {
  double number = 0;
  float rin = 0;
};

inline constexpr size_t kIndexEntryLength = 12;

std::array<uint8_t, kIndexEntryLength> encodeIndexEntry(const IndexEntry& entry);
IndexEntry decodeIndexEntry(std::span<const uint8_t, kIndexEntryLength> bytes);

}  // namespace gorven
