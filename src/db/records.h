#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "db/rin_records.h"

namespace gorven {

// The four stored bytes of a date, in record order.
using PackedDate = std::array<uint8_t, 4>;

inline constexpr size_t kIndividualRecordLength = 92;
inline constexpr size_t kMarriageRecordLength = 28;
inline constexpr size_t kNameRecordLength = 21;
inline constexpr size_t kNameTextLength = 17;
inline constexpr size_t kNameTextOffset = 2;

// The highest link (and marriage record RIN) a 16-bit field holds: no record beyond its one is reached.
inline constexpr int kHighestLink = std::numeric_limits<int16_t>::max();

// Links are 16-bit little-endian signed record numbers minus 1; 0 (and anything below) means none.
struct IndividualRecord {
  int16_t surnameLink = 0;
  int16_t givenName1Link = 0;
  int16_t givenName2Link = 0;
  char sex = 0;
  PackedDate birthDate{};
  std::array<int16_t, 3> birthPlaceLinks{};
  PackedDate deathDate{};
  std::array<int16_t, 3> deathPlaceLinks{};
  int16_t marriageLink = 0;
  int16_t parentsLink = 0;
};

// A husband or wife RIN not above 0 means none.
struct MarriageRecord {
  Rin husbandRin;
  Rin wifeRin;
  PackedDate marriageDate{};
  std::array<int16_t, 3> marriagePlaceLinks{};
};

struct NameRecord {
  int16_t lowerLink = 0;
  std::string nameText;  // the 17 stored bytes, filling included
  int16_t higherLink = 0;
};

// The fields the ancestor walk reads on their own: an individual's parents link, and the husband and wife
// that open a marriage record.
inline constexpr size_t kParentsLinkOffset = 78;
inline constexpr size_t kParentsLinkLength = 2;
inline constexpr size_t kCoupleLength = 4;

struct Couple {
  Rin husbandRin;
  Rin wifeRin;
};

IndividualRecord decodeIndividual(std::span<const uint8_t, kIndividualRecordLength> bytes);
MarriageRecord decodeMarriage(std::span<const uint8_t, kMarriageRecordLength> bytes);
NameRecord decodeName(std::span<const uint8_t, kNameRecordLength> bytes);
int16_t decodeParentsLink(std::span<const uint8_t, kParentsLinkLength> bytes);
Couple decodeCouple(std::span<const uint8_t, kCoupleLength> bytes);

}  // namespace gorven
