/*
 * Puts numbers, texts and packed dates into a record byte by byte. The caller chooses offsets that
 * leave room for the whole value; a text is neither ended nor filled out here.
 */
#include "tools/writer/record_bytes.h"

#include <cstdint>

#include "db/dates.h"

namespace gorven::writer {
namespace {

bool fits(int value, int bits) { return value >= 0 && value < (1 << bits); }

}  // namespace

void putInt16(std::span<uint8_t> record, size_t offset, int value) {
  // The cast keeps the low 16 bits, so -2 becomes 0xFFFE, stored as FE FF.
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

Status packDate(const FamilyDate& date, PackedDate* packed) {
  // The widths add up to 32 bits; years end at 4095, and a failure leaves *packed unchanged.
  if (!fits(date.year, 12) || !fits(date.month, 5) || !fits(date.day, 5) || !fits(date.qualifier, 2) ||
      !fits(date.dualOffset, 8)) {
    return Status::IoError("a date field does not fit its width");
  }
  *packed = encodeDate({date.year, date.month, date.day, date.qualifier, date.dualOffset});
  return Status::OK();
}

}  // namespace gorven::writer
