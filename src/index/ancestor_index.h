#pragma once

#include "app/session.h"

namespace gorven {

// Builds a new gorven.idx: asks for the base RIN, walks the ancestors with the progress display, sorts the
// entries by number and leaves the sorted index in the working directory. An interrupted build leaves no
// gorven.idx and no temporary file.
void buildAncestorIndex(Session& session);

}  // namespace gorven
