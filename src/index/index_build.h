#pragma once

#include <cstdint>

#include "app/session.h"

namespace gorven {

// buildAncestorIndex with the walk stopped after `entryBound` entries instead of the program's bound.
void buildBoundedAncestorIndex(Session& session, uint64_t entryBound);

}  // namespace gorven
