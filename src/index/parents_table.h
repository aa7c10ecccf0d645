#pragma once

#include <cstddef>
#include <vector>

#include "family/family_store.h"
#include "index/ancestor_walk.h"

namespace gorven {

// The parents of the individuals of an ancestry, each read from the store (FamilyStore::parents) once, the
// first time they are asked for: the counts and the walks over generations ask for the same individuals
// again and again, and a read of the source is the dearest step of each.
class ParentsTable {
 public:
  explicit ParentsTable(const FamilyStore& store);

  // The parents of `rin`; a failed read goes to the store's failure policy.
  const Parents& of(Rin rin) {
    const int slot = slotOf(rin);
    if (slot < 0) return readOther(rin);
    if (!read_[static_cast<size_t>(slot)]) readSlot(slot);
    return parents_[static_cast<size_t>(slot)];
  }

  // The slot of a RIN the store can name, a whole number from 1 to its namedRinLimit(), or -1 for any
  // other RIN (a base RIN beyond them, say), whose parents are kept apart.
  int slotOf(Rin rin) const {
    const float value = rin.value();
    if (!(value >= 1 && value < static_cast<float>(slots()))) return -1;
    const auto slot = static_cast<int>(value);
    return static_cast<float>(slot) == value ? slot : -1;
  }
  // The number of slots, slot 0 unused: a table by slot holds every RIN the store names.
  size_t slots() const { return parents_.size(); }

 private:
  void readSlot(int slot);
  const Parents& readOther(Rin rin);

  const FamilyStore& store_;
  std::vector<Parents> parents_;
  std::vector<bool> read_;
  // The parents of the last RIN beyond the slots asked for. Only the base individual can be one, as the
  // store names no such RIN, so each individual's parents are read once and every walk of a table sees
  // the same ancestry.
  Rin otherRin_;
  bool otherRead_ = false;
  Parents other_;
};

}  // namespace gorven
