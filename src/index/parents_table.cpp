/*
 * Fills the table behind ParentsTable::of, reading a slot's parents from the store when first
 * needed and keeping a single answer for RINs without a slot.
 */
#include "index/parents_table.h"

namespace gorven {

ParentsTable::ParentsTable(const FamilyStore& store)
    : store_(store),
      parents_(static_cast<size_t>(store.namedRinLimit()) + 1),
      read_(static_cast<size_t>(store.namedRinLimit()) + 1) {}

void ParentsTable::readSlot(int slot) {
  parents_[static_cast<size_t>(slot)] = store_.parents(rinOfNumber(slot));
  read_[static_cast<size_t>(slot)] = true;
}

// Asking for a different RIN overwrites the answer an earlier reference points to.
const Parents& ParentsTable::readOther(Rin rin) {
  if (otherRead_ && otherRin_ == rin) return other_;
  other_ = store_.parents(rin);
  otherRin_ = rin;
  otherRead_ = true;
  return other_;
}

}  // namespace gorven
