#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/recovery.h"
#include "index/index_entry.h"
#include "platform/file_system.h"

namespace gorven {

// The ancestor index gorven.idx in the working directory, open for random access by entry number.
// Failures of the file system go to the recovery point.
struct AncestorIndex {
  std::unique_ptr<RecordFile> file;
  Recovery* recovery = nullptr;
};

// Opens gorven.idx for reading and writing; a missing file is created empty.
AncestorIndex openAncestorIndex(FileSystem& files, Recovery& recovery);
// The number of entries the index holds: its length in bytes / 12.
uint64_t indexEntryCount(const AncestorIndex& index);
// Entry `number` (1 to indexEntryCount); an entry beyond the end reads as number 0 and RIN 0.
IndexEntry readIndexEntry(const AncestorIndex& index, uint64_t number);

// Writes the entries of a new gorven.idx from record 1 on, in the order they are added. They go to the file
// many at a time, so that an entry costs little more than its encoding.
class IndexEntryWriter {
 public:
  explicit IndexEntryWriter(const AncestorIndex& index);
  void add(const IndexEntry& entry);
  // Writes the entries still waiting and flushes the file.
  void finish();

 private:
  // The encoded entries of 4096 records wait before they go to the file.
  static constexpr size_t kWaitingBytes = 4096 * kIndexEntryLength;

  void writeWaitingEntries();

  const AncestorIndex& index_;
  uint64_t nextRecord_ = 1;
  std::vector<uint8_t> waiting_;
};

}  // namespace gorven
