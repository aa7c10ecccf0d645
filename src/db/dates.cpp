#include "db/dates.h"

#include <cstdint>

namespace gorven {
namespace {

constexpr int kLastMonth = 12;

// The qualifiers by their stored value: a stored 0 means before, 2 a plain date.
constexpr DateQualifier kQualifiers[] = {DateQualifier::kBefore, DateQualifier::kAbout, DateQualifier::kPlain,
                                         DateQualifier::kAfter};

}  // namespace

DateFields decodeDate(const PackedDate& date) {
  DateFields fields;
  fields.year = date[0] * 16 + (date[1] >> 4);
  fields.month = (date[1] & 0x0F) * 2 + (date[2] >> 7);
  fields.day = (date[2] & 0x7C) >> 2;
  fields.qualifier = date[2] & 0x03;
  fields.offset = date[3];
  return fields;
}

// The stored date is one big-endian 32-bit number: year 12 bits, month 5, day 5, qualifier 2, offset 8.
PackedDate encodeDate(const DateFields& fields) {
  const uint32_t value = static_cast<uint32_t>(fields.year) << 20 |
                         static_cast<uint32_t>(fields.month) << 15 | static_cast<uint32_t>(fields.day) << 10 |
                         static_cast<uint32_t>(fields.qualifier) << 8 | static_cast<uint32_t>(fields.offset);
  return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

bool isShownDate(const DateFields& fields) { return fields.year != 0; }

Date dateOf(const PackedDate& packed) {
  const DateFields f = decodeDate(packed);
  Date date;
  if (!isShownDate(f)) return date;
  date.year = f.year;
  date.month = f.month <= kLastMonth ? f.month : 0;
  date.day = f.day;
  date.qualifier = kQualifiers[f.qualifier];
  date.secondYear = f.offset != 0 ? f.year + f.offset : 0;
  return date;
}

std::string formatDate(const PackedDate& date) { return dateText(dateOf(date)); }

void formatDate(const PackedDate& date, std::string& text) { dateText(dateOf(date), text); }

}  // namespace gorven
