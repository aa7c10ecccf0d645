#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "index/ancestor_index.h"
#include "index/ancestor_walk.h"

namespace gorven {

// The entries of each generation an index holds: generation g (counted from 0, the base individual) holds
// the numbers 2^g to 2^(g + 1) - 1.
using GenerationEntries = std::array<uint64_t, kRecordedGenerations>;

// The entries a walk hands over, counted by generation.
class GenerationTally {
 public:
  void add(const IndexEntry& entry) { ++entries_[generationOf(entry.number)]; }
  const GenerationEntries& entries() const { return entries_; }

  // The generation of a number from 1 to 2^52.
  static size_t generationOf(double number) {
    return static_cast<size_t>(std::bit_width(static_cast<uint64_t>(number))) - 1;
  }

 private:
  GenerationEntries entries_{};
};

// Writes a new gorven.idx in ascending order of number from the entries the walk hands over depth first.
// The walk reaches the numbers of one generation in ascending order, so, with the entries of every
// generation known beforehand, the k-th entry of generation g it hands over is the index's record
// first(g) + k: each entry goes straight to its place, and the index is never sorted and never held in
// memory. Each generation's entries wait in a buffer of their own and go to the file a buffer at a time.
class PlacedIndexWriter {
 public:
  // REQUIRES: `entries` are those of the generations the walk will hand over, exactly.
  PlacedIndexWriter(const AncestorIndex& index, const GenerationEntries& entries);

  // REQUIRES: the entries of a generation come in ascending order of number.
  void add(const IndexEntry& entry) {
    Generation& generation = generations_[GenerationTally::generationOf(entry.number)];
    if (generation.waiting.empty()) generation.waiting.resize(kWaitingBytes);
    const std::array<uint8_t, kIndexEntryLength> bytes = encodeIndexEntry(entry);
    std::copy(bytes.begin(), bytes.end(), generation.waiting.begin() + generation.waitingLength);
    generation.waitingLength += kIndexEntryLength;
    if (generation.waitingLength == kWaitingBytes) writeWaiting(generation);
  }

  // Writes the entries still waiting and finishes the file, which only now takes its name.
  void finish();

 private:
  // The encoded entries of 2048 records wait before they go to the file.
  static constexpr std::ptrdiff_t kWaitingBytes = 2048 * kIndexEntryLength;

  struct Generation {
    uint64_t nextRecord = 0;  // where the next of its entries goes
    std::vector<uint8_t> waiting;
    std::ptrdiff_t waitingLength = 0;
  };

  void writeWaiting(Generation& generation);

  const AncestorIndex& index_;
  std::array<Generation, kRecordedGenerations> generations_;
};

}  // namespace gorven
