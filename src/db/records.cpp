/*
 * Decodes the stored bytes of individual, marriage and name records into structs, taking each
 * field from a fixed offset. The fixed-length spans in the signatures keep those offsets within
 * the bytes, so nothing is checked at run time.
 */
#include "db/records.h"

namespace gorven {
namespace {

// Numeric fields are 16-bit little-endian signed: FF FF is -1.
int16_t int16At(std::span<const uint8_t> bytes, size_t offset) {
  // The bytes are joined as an int and narrowed to 16 bits before the sign is read: 34 12 gives
  // 4660, FE FF gives -2.
  return static_cast<int16_t>(static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

PackedDate dateAt(std::span<const uint8_t> bytes, size_t offset) {
  return PackedDate{bytes[offset], bytes[offset + 1], bytes[offset + 2], bytes[offset + 3]};
}

std::array<int16_t, 3> placeLinksAt(std::span<const uint8_t> bytes, size_t offset) {
  return {int16At(bytes, offset), int16At(bytes, offset + 2), int16At(bytes, offset + 4)};
}

}  // namespace

IndividualRecord decodeIndividual(std::span<const uint8_t, kIndividualRecordLength> bytes) {
  IndividualRecord record;
  // Bytes 6 to 9, 21 to 34, 45 to 75 and 80 to 91 are not decoded.
  record.surnameLink = int16At(bytes, 0);
  record.givenName1Link = int16At(bytes, 2);
  record.givenName2Link = int16At(bytes, 4);
  record.sex = static_cast<char>(bytes[10]);
  record.birthDate = dateAt(bytes, 11);
  record.birthPlaceLinks = placeLinksAt(bytes, 15);
  record.deathDate = dateAt(bytes, 35);
  record.deathPlaceLinks = placeLinksAt(bytes, 39);
  record.marriageLink = int16At(bytes, 76);
  record.parentsLink = int16At(bytes, kParentsLinkOffset);
  return record;
}

MarriageRecord decodeMarriage(std::span<const uint8_t, kMarriageRecordLength> bytes) {
  MarriageRecord record;
  record.husbandRin = rinOfField(int16At(bytes, 0));
  record.wifeRin = rinOfField(int16At(bytes, 2));
  record.marriageDate = dateAt(bytes, 6);
  record.marriagePlaceLinks = placeLinksAt(bytes, 10);
  return record;
}

NameRecord decodeName(std::span<const uint8_t, kNameRecordLength> bytes) {
  NameRecord record;
  record.lowerLink = int16At(bytes, 0);
  // All 17 bytes are copied, NUL bytes included; whoever needs the bare text must trim it.
  record.nameText.assign(bytes.begin() + kNameTextOffset, bytes.begin() + kNameTextOffset + kNameTextLength);
  record.higherLink = int16At(bytes, 19);
  return record;
}

// The span starts at the link itself, not at the record, hence offset 0.
int16_t decodeParentsLink(std::span<const uint8_t, kParentsLinkLength> bytes) { return int16At(bytes, 0); }

// These offsets must stay those of decodeMarriage, or the two would name different couples.
Couple decodeCouple(std::span<const uint8_t, kCoupleLength> bytes) {
  return Couple{rinOfField(int16At(bytes, 0)), rinOfField(int16At(bytes, 2))};
}

}  // namespace gorven
