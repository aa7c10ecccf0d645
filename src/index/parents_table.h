#pragma once

#include <cstdint>
#include <vector>

#include "db/database.h"
#include "index/ancestor_walk.h"

namespace gorven {

// The parents of the individuals of an ancestry, each read from the database as the walk reads them
// (parentsOf), once, the first time they are asked for: the counts and the walks over generations ask for
// the same individuals again and again, and a read of the database is the dearest step of each.
class ParentsTable {
 public:
  explicit ParentsTable(const Database& db);

  // The parents of `rin`; a failed read goes to the database's failure policy.
  const Parents& of(Rin rin) {
    const int slot = slotOf(rin);
    if (slot < 0) return readOther(rin);
    if (!read_[static_cast<size_t>(slot)]) readSlot(slot);
    return parents_[static_cast<size_t>(slot)];
  }

  // The slot of a RIN a marriage record can name, a whole number from 1 to 32767, or -1 for any other RIN
  // (a base RIN beyond them, say), whose parents are kept apart.
  static int slotOf(Rin rin) {
    const float value = rin.value();
    if (!(value >= 1 && value < static_cast<float>(kSlots))) return -1;
    const auto slot = static_cast<int>(value);
    return static_cast<float>(slot) == value ? slot : -1;
  }
  static constexpr int kSlots = kHighestLink + 1;

 private:
  void readSlot(int slot);
  const Parents& readOther(Rin rin);

  const Database& db_;
  std::vector<Parents> parents_;
  std::vector<bool> read_;
  // The parents of the last RIN beyond the slots asked for. Only the base individual can be one, as no
  // marriage names such a RIN, so each individual's parents are read once and every walk of a table sees
  // the same ancestry.
  Rin otherRin_;
  bool otherRead_ = false;
  Parents other_;
};

}  // namespace gorven
