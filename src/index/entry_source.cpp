/*
 * Feeds a visitor the index's entries, one record read apiece.
 */
#include "index/entry_source.h"

namespace gorven {

void IndexFileEntries::forEach(const std::function<void(const IndexEntry&)>& visit) {
  const uint64_t count = indexEntryCount(index_);
  // A 24-byte file gives entries 1 and 2, an empty one none.
  for (uint64_t i = 1; i <= count; ++i) visit(readIndexEntry(index_, i));
}

}  // namespace gorven
