#pragma once

#include <functional>

#include "index/ancestor_index.h"
#include "index/ancestry_counts.h"
#include "index/parents_table.h"

namespace gorven {

// Hands every entry of the ancestor index of `baseRin` that walkAncestors records (without a bound: every
// path up to 2^52) to `visit` in ascending order of number, as the sorted index holds them, without
// keeping them: generation by generation, each generation by a depth-first climb that goes no higher than
// it, father before mother, so that its numbers come in ascending order. The climb passes by the
// ancestries that reach no one of the generation it is after, so a generation costs about its own entries
// however deep the pedigree. `counts` are the ancestry's (countAncestry), whose parents `parents` has read.
// When `climbsAbove` is given, the ancestors above an entry it says no to are left out: the climb goes no
// higher there. It is asked of each entry once that entry has been visited, and must give the same answer
// every time.
void walkGenerations(ParentsTable& parents, Rin baseRin, const AncestryCounts& counts,
                     const std::function<void(const IndexEntry&)>& visit,
                     const std::function<bool(const IndexEntry&)>& climbsAbove = nullptr);

}  // namespace gorven
