#include "index/index_file.h"

#include <array>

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

void writeAncestorIndex(FileSystem& files, Recovery& recovery, std::span<const IndexEntry> entries) {
  AncestorIndex index = openAncestorIndex(files, recovery);
  for (uint64_t i = 0; i < entries.size(); ++i) {
    const std::array<uint8_t, kIndexEntryLength> bytes = encodeIndexEntry(entries[i]);
    recovery.perform([&] { return index.file->write(i + 1, bytes); });
  }
  recovery.perform([&] { return index.file->flush(); });
}

}  // namespace gorven
