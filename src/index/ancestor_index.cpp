/*
 * Reads and writes the ancestor index as a file of fixed-length records, numbered from 1. Each
 * record holds the entry's number as a little-endian double, followed by its RIN as a float.
 * Writing goes through IndexEntryWriter, which gathers encoded entries in a buffer and needs
 * finish after the last add.
 */
#include "index/ancestor_index.h"

#include <algorithm>
#include <bit>

namespace gorven {
namespace {

template <typename Unsigned>
Unsigned decodeLittleEndian(const uint8_t* bytes) {
  Unsigned value = 0;
  // The byte is widened before the shift, since a plain uint8_t would become an int, too narrow
  // for shifts of 32 and more. Bytes 01 02 00 00 give 1 + 512 = 513 on a host of either byte
  // order.
  for (size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<Unsigned>(Unsigned{bytes[i]} << (8 * i));
  return value;
}

}  // namespace

IndexEntry decodeIndexEntry(std::span<const uint8_t, kIndexEntryLength> bytes) {
  return IndexEntry{std::bit_cast<double>(decodeLittleEndian<uint64_t>(bytes.data())),
                    Rin(std::bit_cast<float>(decodeLittleEndian<uint32_t>(bytes.data() + 8)))};
}

namespace {

AncestorIndex openIndexFile(CheckedFileSystem& files, FileSystem::Access access) {
  return AncestorIndex{files.openRecordFile(kIndexFileName, kIndexEntryLength, access)};
}

}  // namespace

AncestorIndex openAncestorIndex(CheckedFileSystem& files) {
  return openIndexFile(files, FileSystem::Access::kReadOnly);
}

AncestorIndex createAncestorIndex(CheckedFileSystem& files) {
  return openIndexFile(files, FileSystem::Access::kCreate);
}

uint64_t indexEntryCount(const AncestorIndex& index) { return index.file->length() / kIndexEntryLength; }

// `number` is the record's place in the file, from 1, not the number the entry holds.
IndexEntry readIndexEntry(const AncestorIndex& index, uint64_t number) {
  std::array<uint8_t, kIndexEntryLength> bytes{};
  index.file->read(number, bytes);
  return decodeIndexEntry(bytes);
}

uint64_t indexChecksum(const AncestorIndex& index) {
  // The 64-bit FNV-1a parameters. Each byte is mixed in before the multiplication, which wraps
  // modulo 2^64, so the order of entries matters; an index without entries gives the offset basis.
  constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325;
  constexpr uint64_t kPrime = 0x100000001b3;
  uint64_t checksum = kOffsetBasis;
  const uint64_t entries = indexEntryCount(index);
  std::array<uint8_t, kIndexEntryLength> bytes{};
  for (uint64_t number = 1; number <= entries; ++number) {
    index.file->read(number, bytes);
    for (const uint8_t byte : bytes) checksum = (checksum ^ byte) * kPrime;
  }
  return checksum;
}

IndexEntryWriter::IndexEntryWriter(const AncestorIndex& index) : index_(index) {}

void IndexEntryWriter::add(const IndexEntry& entry) {
  const std::array<uint8_t, kIndexEntryLength> bytes = encodeIndexEntry(entry);
  std::copy(bytes.begin(), bytes.end(), waiting_.begin() + static_cast<std::ptrdiff_t>(waitingLength_));
  waitingLength_ += kIndexEntryLength;
  // The test for equality relies on kWaitingBytes being a multiple of kIndexEntryLength; otherwise
  // the length would step past it and the copy would overrun the buffer.
  if (waitingLength_ == kWaitingBytes) writeWaitingEntries();
}

void IndexEntryWriter::finish() {
  // A partly filled buffer is written only here, so entries added since the last full one depend
  // on this call.
  if (waitingLength_ > 0) writeWaitingEntries();
  index_.file->finish();
}

void IndexEntryWriter::writeWaitingEntries() {
  index_.file->writeRecords(nextRecord_, std::span(waiting_).first(waitingLength_));
  nextRecord_ += waitingLength_ / kIndexEntryLength;
  waitingLength_ = 0;
}

}  // namespace gorven
