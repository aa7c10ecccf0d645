#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "db/records.h"
#include "platform/base/status.h"
#include "tools/writer/family_writer.h"

namespace gorven::writer {

// Puts a 16-bit little-endian signed number at `offset`.
void putInt16(std::span<uint8_t> record, size_t offset, int value);
// Puts the bytes of `text` at `offset`, as they are.
void putText(std::span<uint8_t> record, size_t offset, std::string_view text);
void putDate(std::span<uint8_t> record, size_t offset, const PackedDate& date);

// Packs a date into its four stored bytes; fails when a field does not fit its width.
Status packDate(const FamilyDate& date, PackedDate* packed);

}  // namespace gorven::writer
