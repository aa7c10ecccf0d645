#pragma once

#include <cstdint>
#include <string>

#include "index/ancestor_walk.h"
#include "platform/files/checked_files.h"
#include "platform/terminal/console.h"

namespace gorven {

// Builds a new gorven.idx for the database in `dataFolder`: asks for the base RIN, walks the ancestors with
// the progress display, writing each entry's line to newdat.tmp in visiting order, then shows the sorting
// screen, writes the lines in ascending order of number to newdat.idx, rewrites gorven.idx in that order
// and deletes both temporary files; once the index is in place it writes gorven.idx.info beside it, which
// tells what the index was built from and its size. The walk stops after `entryBound` entries with a line
// that says so. When the walk left out paths beyond 2^52, the complete build ends with a line that counts
// them and waits for a key. An interrupted build leaves no gorven.idx, no gorven.idx.info and no temporary
// file; one killed outright, which can remove nothing, never leaves a gorven.idx that is not whole.
// REQUIRES: neither gorven.idx nor gorven.idx.info exists.
void buildAncestorIndex(Console& console, CheckedFileSystem& files, const std::string& dataFolder,
                        uint64_t entryBound = kIndexEntryBound);

// Removes the temporary files that a build killed outright left in the working folder. Only for the
// holder of the index lock: no other program builds there meanwhile.
void removeLeftoverBuildFiles(CheckedFileSystem& files);

}  // namespace gorven
