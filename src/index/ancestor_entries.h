#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "index/ancestor_index.h"
#include "index/ancestor_walk.h"
#include "index/ancestry_counts.h"
#include "index/entry_source.h"
#include "index/generation_sort.h"
#include "index/parents_table.h"

namespace gorven {

// The entries of the ancestor index of a base individual, exactly as the index build records them and in
// the order gorven.idx holds them, made without the index file: the ancestry is counted first
// (countAncestry), and its entries are then walked generation by generation (walkGenerations) as often as
// they are asked for, in little memory. An ancestry of more paths than the bound (links that loop through
// both parents of someone) is walked as the build walks it instead, up to the bound depth first, and those
// entries are kept in memory in order, as the build keeps them.
class AncestorEntries final : public EntrySource {
 public:
  // `pathCounted` is told the paths found so far while the bounded walk runs.
  AncestorEntries(const FamilyStore& store, Rin baseRin, uint64_t entryBound = kIndexEntryBound,
                  const std::function<void(uint64_t paths)>& pathCounted = nullptr);

  Rin baseRin() const { return baseRin_; }
  // The counts of the entries, those of the index.
  const AncestryCounts& counts() const { return counts_; }
  // True when the ancestry has more paths than the bound, of which the index holds the first.
  bool limited() const { return limited_ != nullptr; }

  uint64_t entryCount() override { return counts_.entries; }
  // Calls visit(entry) for every entry in ascending order of number.
  void forEach(const std::function<void(const IndexEntry&)>& visit) override;
  // The same, but the entries above an entry that `climbsAbove` says no to are left out (see
  // walkGenerations).
  void forEach(const std::function<void(const IndexEntry&)>& visit,
               const std::function<bool(const IndexEntry&)>& climbsAbove);

 private:
  void forEachLimited(const std::function<void(const IndexEntry&)>& visit,
                      const std::function<bool(const IndexEntry&)>& climbsAbove) const;

  ParentsTable parents_;
  Rin baseRin_;
  AncestryCounts counts_;
  std::unique_ptr<GenerationSort> limited_;
};

}  // namespace gorven
