#pragma once

#include <cstdint>

#include "app/session.h"
#include "index/index_sort.h"

namespace gorven {

// The walk of an index build: opens the database, asks for the base RIN, shows the building screen and
// walks the ancestors, one progress character per entry, writing each entry's line to newdat.tmp in
// visiting order. Stops after `entryBound` entries with a line that says so. Every file is closed on
// return.
EntriesByNumber enumerateAncestors(Session& session, uint64_t entryBound);

}  // namespace gorven
