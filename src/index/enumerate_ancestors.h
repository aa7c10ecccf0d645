#pragma once

#include <cstdint>
#include <vector>

#include "app/session.h"
#include "index/index_entry.h"

namespace gorven {

// The walk of an index build: opens the database, asks for the base RIN, shows the building screen and
// walks the ancestors, one progress character per entry, writing each entry's line to newdat.tmp in
// visiting order. Stops after `entryBound` entries with a line that says so. Returns the entries in
// visiting order; every file is closed on return.
std::vector<IndexEntry> enumerateAncestors(Session& session, uint64_t entryBound);

}  // namespace gorven
