#include "index/index_file.h"

#include <array>
#include <functional>

#include "app/session.h"

namespace gorven {

AncestorIndex openAncestorIndex(FileSystem& files, Recovery& recovery) {
  AncestorIndex index;
  index.recovery = &recovery;
  recovery.perform([&] {
    return files.openRecordFile(kIndexFileName, kIndexEntryLength, FileSystem::Access::kReadWrite,
                                &index.file);
  });
  return index;
}

uint64_t indexEntryCount(const AncestorIndex& index) {
  uint64_t bytes = 0;
  index.recovery->perform([&] { return index.file->length(&bytes); });
  return bytes / kIndexEntryLength;
}

IndexEntry readIndexEntry(const AncestorIndex& index, uint64_t number) {
  std::array<uint8_t, kIndexEntryLength> bytes{};
  index.recovery->perform([&] { return index.file->read(number, bytes); });
  return decodeIndexEntry(bytes);
}

void writeIndexEntry(const AncestorIndex& index, uint64_t number, const IndexEntry& entry) {
  const std::array<uint8_t, kIndexEntryLength> bytes = encodeIndexEntry(entry);
  const auto write = [&] { return index.file->write(number, bytes); };
  // Handed over by reference, the operation needs no allocation of its own: this runs once per entry.
  index.recovery->perform(std::ref(write));
}

void flushAncestorIndex(const AncestorIndex& index) {
  index.recovery->perform([&index] { return index.file->flush(); });
}

void writeAncestorIndex(FileSystem& files, Recovery& recovery, std::span<const IndexEntry> entries) {
  const AncestorIndex index = openAncestorIndex(files, recovery);
  for (uint64_t i = 0; i < entries.size(); ++i) writeIndexEntry(index, i + 1, entries[i]);
  flushAncestorIndex(index);
}

}  // namespace gorven
