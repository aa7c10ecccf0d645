#include "index/parents_table.h"

namespace gorven {

ParentsTable::ParentsTable(const Database& db) : db_(db), parents_(kSlots), read_(kSlots) {}

void ParentsTable::readSlot(int slot) {
  parents_[static_cast<size_t>(slot)] = parentsOf(db_, Rin(static_cast<float>(slot)));
  read_[static_cast<size_t>(slot)] = true;
}

const Parents& ParentsTable::readOther(Rin rin) {
  if (otherRead_ && otherRin_ == rin) return other_;
  other_ = parentsOf(db_, rin);
  otherRin_ = rin;
  otherRead_ = true;
  return other_;
}

}  // namespace gorven
