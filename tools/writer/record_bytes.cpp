/*
 * Puts numbers, texts and dates into the bytes of a record. The put functions do not check bounds,
 * so the caller must see that the value fits behind its offset.
 */
#include "tools/writer/record_bytes.h"

#include <cstdint>

namespace gorven::writer {
namespace {

// Twelve bits take 0 to 4095, five bits 0 to 31.
bool fits(int value, int bits) { return value >= 0 && value < (1 << bits); }

}  // namespace

// 300 is stored as 2C 01. Only the low 16 bits count, so -1 and 65535 both give FF FF.
void putInt16(std::span<uint8_t> record, size_t offset, int value) {
  const auto bits = static_cast<uint16_t>(value);
  record[offset] = static_cast<uint8_t>(bits & 0xFF);
  record[offset + 1] = static_cast<uint8_t>(bits >> 8);
}

void putText(std::span<uint8_t> record, size_t offset, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) record[offset + i] = static_cast<uint8_t>(text[i]);
}

void putDate(std::span<uint8_t> record, size_t offset, const PackedDate& date) {
  for (size_t i = 0; i < date.size(); ++i) record[offset + i] = date[i];
}

// The stored date is one big-endian 32-bit number: year 12 bits, month 5, day 5, qualifier 2, offset 8.
Status packDate(const FamilyDate& date, PackedDate* packed) {
  if (!fits(date.year, 12) || !fits(date.month, 5) || !fits(date.day, 5) || !fits(date.qualifier, 2) ||
      !fits(date.dualOffset, 8)) {
    return Status::IoError("a date field does not fit its width");
  }
  // 12 March 1850, plain, gives 0x73A1B200 and the bytes 73 A1 B2 00.
  const uint32_t value = static_cast<uint32_t>(date.year) << 20 | static_cast<uint32_t>(date.month) << 15 |
                         static_cast<uint32_t>(date.day) << 10 | static_cast<uint32_t>(date.qualifier) << 8 |
                         static_cast<uint32_t>(date.dualOffset);
  *packed = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
             static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  return Status::OK();
}

}  // namespace gorven::writer
