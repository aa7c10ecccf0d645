#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "family/rin.h"
#include "platform/files/checked_files.h"

namespace gorven {

// The ancestor index gorven.idx lies in the working directory, with the file that tells what it was built
// from and the lock that the program holding the index keeps on it.
inline constexpr const char* kIndexFileName = "gorven.idx";
inline constexpr const char* kIndexInfoFileName = "gorven.idx.info";
inline constexpr const char* kIndexLockFileName = "gorven.idx.lock";

// One record of gorven.idx: the Ahnentafel number as a little-endian IEEE double (offset 0) and the RIN as
// a little-endian IEEE single (offset 8).
struct IndexEntry {
  double number = 0;
  Rin rin;
};

inline constexpr size_t kIndexEntryLength = 12;

// Fixed-length numbers are stored least-significant byte first.
template <typename Unsigned>
void encodeLittleEndian(Unsigned value, uint8_t* bytes) {
  for (size_t i = 0; i < sizeof(Unsigned); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Inline, as an index build encodes millions of entries.
inline std::array<uint8_t, kIndexEntryLength> encodeIndexEntry(const IndexEntry& entry) {
  std::array<uint8_t, kIndexEntryLength> bytes{};
  encodeLittleEndian(std::bit_cast<uint64_t>(entry.number), bytes.data());
  encodeLittleEndian(std::bit_cast<uint32_t>(entry.rin.value()), bytes.data() + 8);
  return bytes;
}
IndexEntry decodeIndexEntry(std::span<const uint8_t, kIndexEntryLength> bytes);

// The ancestor index, open for random access by entry number.
struct AncestorIndex {
  std::unique_ptr<CheckedRecordFile> file;
};

// Opens gorven.idx for reading.
AncestorIndex openAncestorIndex(CheckedFileSystem& files);
// Creates gorven.idx anew, for writing with an IndexEntryWriter. It takes its name, replacing what was there,
// only when the writer has finished; one never finished is removed, so gorven.idx is never a part of one.
AncestorIndex createAncestorIndex(CheckedFileSystem& files);
// The number of entries the index holds: its length in bytes / 12.
uint64_t indexEntryCount(const AncestorIndex& index);
// Entry `number` (1 to indexEntryCount); an entry beyond the end reads as number 0 and RIN 0.
IndexEntry readIndexEntry(const AncestorIndex& index, uint64_t number);
// A checksum of the index's whole entries, their bytes in file order (64-bit FNV-1a): another content of
// the same size gives another checksum, but for one chance in 2^64.
uint64_t indexChecksum(const AncestorIndex& index);

// Writes the entries of a new gorven.idx from record 1 on, in the order they are added. They go to the file
// many at a time, so that an entry costs little more than its encoding.
class IndexEntryWriter {
 public:
  explicit IndexEntryWriter(const AncestorIndex& index);
  void add(const IndexEntry& entry);
  // Writes the entries still waiting and finishes the file, which only now takes its name.
  void finish();

 private:
  // The encoded entries of 4096 records wait before they go to the file.
  static constexpr size_t kWaitingBytes = 4096 * kIndexEntryLength;

  void writeWaitingEntries();

  const AncestorIndex& index_;
  uint64_t nextRecord_ = 1;
  std::vector<uint8_t> waiting_ = std::vector<uint8_t>(kWaitingBytes);
  size_t waitingLength_ = 0;
};

}  // namespace gorven
