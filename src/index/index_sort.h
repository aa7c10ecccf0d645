#pragma once

#include <vector>

#include "app/session.h"
#include "index/index_entry.h"

namespace gorven {

// Puts the entries in ascending order of number. The numbers are unique, so no order of equal keys
// arises.
void sortByNumber(std::vector<IndexEntry>& entries);

// Finishes a build from the walk's entries (visiting order): the sorting screen, the entries sorted,
// their lines written to newdat.idx, "Sort Complete", and gorven.idx written in number order. Every file
// is closed on return; the temporary files are left for the caller to delete.
void sortAncestorIndex(Session& session, std::vector<IndexEntry>& entries);

}  // namespace gorven
