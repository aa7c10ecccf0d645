#pragma once

#include <cstdint>
#include <string>

#include "index/ancestor_walk.h"
#include "platform/files/checked_files.h"
#include "platform/files/unfinished_files.h"
#include "platform/terminal/console.h"

namespace gorven {

// Builds a new gorven.idx for the database in `dataFolder`: asks for the base RIN, walks the ancestors with
// the progress display, keeping the entries in memory in ascending order of number, then shows the sorting
// screen and writes gorven.idx in that order; once the index is in place it writes gorven.idx.info beside
// it, which tells what the index was built from and its size. No other file is written. The walk stops after
// `entryBound` entries with a line that says so. When the walk left out paths beyond 2^52, the complete build
// ends with a line that counts them and waits for a key. An interrupted build leaves no gorven.idx and no
// gorven.idx.info; one killed outright, which can remove nothing, never leaves a gorven.idx that is not
// whole; `registry` is the registry that removes what it had not finished. REQUIRES: neither gorven.idx
// nor gorven.idx.info exists.
void buildAncestorIndex(Console& console, CheckedFileSystem& files, UnfinishedFileRegistry& registry,
                        const std::string& dataFolder, uint64_t entryBound = kIndexEntryBound);

// The work files of the builds of earlier versions, which wrote the entries as text lines, in visiting
// order and in order of number, before they wrote gorven.idx; one killed outright could leave them.
inline constexpr const char* kEarlierBuildFileNames[] = {"newdat.tmp", "newdat.idx"};

// Removes the work files that a build of an earlier version, killed outright, left in the working folder.
// Only for the holder of the index lock: no other program builds there meanwhile.
void removeLeftoverBuildFiles(CheckedFileSystem& files);

}  // namespace gorven
