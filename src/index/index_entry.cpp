/*
 * Converts index entries to and from their 12 stored bytes. Both directions go through the bit
 * patterns of the floating-point fields and shift arithmetic, so the stored form does not depend
 * on the byte order of the machine.
 */
#include "index/index_entry.h"

#include <bit>

namespace gorven {

namespace {

// Fixed-length numbers are stored least-significant byte first.
template <typename Unsigned>
void encodeLittleEndian(Unsigned value, uint8_t* bytes) {
  // The cast keeps the low eight bits of the shifted value: a two-byte 0x0102 is stored as 02,
  // then 01.
  for (size_t i = 0; i < sizeof(Unsigned); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

template <typename Unsigned>
Unsigned decodeLittleEndian(const uint8_t* bytes) {
  Unsigned value = 0;
  for (size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<Unsigned>(Unsigned{bytes[i]} << (8 * i));
  return value;
}

}  // namespace

std::array<uint8_t, kIndexEntryLength> encodeIndexEntry(const IndexEntry& entry) {
  std::array<uint8_t, kIndexEntryLength> bytes{};
  encodeLittleEndian(std::bit_cast<uint64_t>(entry.number), bytes.data());
  encodeLittleEndian(std::bit_cast<uint32_t>(entry.rin), bytes.data() + 8);
  return bytes;
}

IndexEntry decodeIndexEntry(std::span<const uint8_t, kIndexEntryLength> bytes) {
  return IndexEntry{std::bit_cast<double>(decodeLittleEndian<uint64_t>(bytes.data())),
                    std::bit_cast<float>(decodeLittleEndian<uint32_t>(bytes.data() + 8))};
}

}  // namespace gorven
