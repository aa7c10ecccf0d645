/*
 * Turns the entry counts of the generations into their first records, and writes each generation's
 * waiting entries at its own place in the index.
 */
#include "index/placed_index_writer.h"

#include <span>

namespace gorven {

PlacedIndexWriter::PlacedIndexWriter(const AncestorIndex& index, const GenerationEntries& entries)
    : index_(index) {
  // Records count from 1: generations of 1, 2 and 3 entries start at records 1, 2 and 4.
  uint64_t first = 1;
  for (size_t g = 0; g < kRecordedGenerations; ++g) {
    generations_[g].nextRecord = first;
    first += entries[g];
  }
}

void PlacedIndexWriter::finish() {
  for (Generation& generation : generations_) {
    if (generation.waitingLength > 0) writeWaiting(generation);
  }
  index_.file->finish();
}

void PlacedIndexWriter::writeWaiting(Generation& generation) {
  index_.file->writeRecords(
      generation.nextRecord,
      std::span(generation.waiting).first(static_cast<size_t>(generation.waitingLength)));
  // Advances past the entries just written, so that the generation's next buffer follows them.
  generation.nextRecord += static_cast<uint64_t>(generation.waitingLength) / kIndexEntryLength;
  generation.waitingLength = 0;
}

}  // namespace gorven
