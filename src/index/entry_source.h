#pragma once

#include <cstdint>
#include <functional>

#include "index/ancestor_index.h"

namespace gorven {

// The entries of an ancestor index as the charts read them: in the order gorven.idx holds them, ascending
// by number, walked as often as a chart asks. The dialogue's charts read the index file
// (IndexFileEntries); the commands the entries of the counted walk, in memory (AncestorEntries).
class EntrySource {
 public:
  virtual ~EntrySource() = default;

  // The number of entries a walk hands over.
  virtual uint64_t entryCount() = 0;
  // Calls visit(entry) for every entry, in order.
  virtual void forEach(const std::function<void(const IndexEntry&)>& visit) = 0;
};

// The entries of the index file, read from its first record to its last at each walk.
class IndexFileEntries final : public EntrySource {
 public:
  // `index` must outlive this.
  explicit IndexFileEntries(const AncestorIndex& index) : index_(index) {}

  uint64_t entryCount() override { return indexEntryCount(index_); }
  void forEach(const std::function<void(const IndexEntry&)>& visit) override;

 private:
  const AncestorIndex& index_;
};

}  // namespace gorven
