/*
 * Reads and writes the index file by record number, running each file operation through the
 * recovery point's perform. Entries to be written gather in a buffer and leave it in blocks, so a
 * writer must end with finish: a last, partly filled block reaches the file only there.
 */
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
  // The division drops a partial record at the end: 30 bytes count as 2 entries.
  return bytes / kIndexEntryLength;
}

IndexEntry readIndexEntry(const AncestorIndex& index, uint64_t number) {
  std::array<uint8_t, kIndexEntryLength> bytes{};
  index.recovery->perform([&] { return index.file->read(number, bytes); });
  return decodeIndexEntry(bytes);
}

IndexEntryWriter::IndexEntryWriter(const AncestorIndex& index) : index_(index) {
  waiting_.reserve(kWaitingBytes);
}

void IndexEntryWriter::add(const IndexEntry& entry) {
  const std::array<uint8_t, kIndexEntryLength> bytes = encodeIndexEntry(entry);
  waiting_.insert(waiting_.end(), bytes.begin(), bytes.end());
  // Testing for equality suffices, because the limit is a whole number of entries and each call
  // adds exactly one.
  if (waiting_.size() == kWaitingBytes) writeWaitingEntries();
}

void IndexEntryWriter::finish() {
  if (!waiting_.empty()) writeWaitingEntries();
  index_.recovery->perform([this] { return index_.file->flush(); });
}

void IndexEntryWriter::writeWaitingEntries() {
  index_.recovery->perform([this] { return index_.file->writeRecords(nextRecord_, waiting_); });
  // Counted before the clear, since the number of records written is taken from the buffer's size.
  nextRecord_ += waiting_.size() / kIndexEntryLength;
  waiting_.clear();
}

}  // namespace gorven
