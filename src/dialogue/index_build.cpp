#include "dialogue/index_build.h"

#include "dialogue/index_screens.h"
#include "index/ancestor_index.h"
#include "index/ancestor_walk.h"
#include "index/ancestry_counts.h"
#include "index/index_info.h"
#include "index/parents_table.h"
#include "index/placed_index_writer.h"
#include "source/family_source.h"

namespace gorven {
namespace {

// The entries of each generation the walk will hand over: those the ancestry is counted to hold (without
// visiting its paths), or, for an ancestry of more paths than the bound, those of a walk up to the bound.
GenerationEntries generationEntries(ParentsTable& parents, Rin baseRin, uint64_t entryBound) {
  const AncestryCounts counts = countAncestry(parents, baseRin);
  GenerationTally tally;
  if (counts.entries > entryBound) {
    walkAncestorsWith([&](Rin rin) -> const Parents& { return parents.of(rin); }, baseRin, entryBound,
                      [&](const IndexEntry& entry) { tally.add(entry); });
    return tally.entries();
  }
  GenerationEntries entries{};
  for (size_t g = 0; g < counts.generations.size(); ++g) entries[g] = counts.generations[g].paths;
  return entries;
}

// The walk: opens the database, asks for the base RIN and writes gorven.idx on the building screen, one
// progress mark for each entry, with the line that tells when the walk stopped at the bound. Each
// individual's parents are read once, and each entry goes straight to its place in the index
// (PlacedIndexWriter). Returns what the walk found; every file is closed on return.
WalkOutcome writeIndexOfBase(Console& console, CheckedFileSystem& files, const std::string& dataFolder,
                             uint64_t entryBound, Rin* baseRin) {
  const std::unique_ptr<FamilyStore> store = openFamilyStore(files, dataFolder);
  *baseRin = askBaseRin(console, store->highestRin());
  showIndexBuildingScreen(console);
  ParentsTable parents(*store);
  const AncestorIndex index = createAncestorIndex(files);
  PlacedIndexWriter writer(index, generationEntries(parents, *baseRin, entryBound));
  ProgressMarks progress(console);
  const WalkOutcome outcome =
      walkAncestorsWith([&](Rin rin) -> const Parents& { return parents.of(rin); }, *baseRin, entryBound,
                        [&](const IndexEntry& entry) {
                          writer.add(entry);
                          progress.add();
                        });
  progress.finish();
  if (outcome.limited) showIndexLimited(console, entryBound);
  writer.finish();
  return outcome;
}

}  // namespace

void buildAncestorIndex(Console& console, CheckedFileSystem& files, UnfinishedFileRegistry& registry,
                        const std::string& dataFolder, uint64_t entryBound) {
  // A later run must never find a partial gorven.idx, nor an info file without its index.
  UnfinishedFiles unfinished(registry, {kIndexFileName, kIndexInfoFileName});
  Rin baseRin;
  const WalkOutcome walk = writeIndexOfBase(console, files, dataFolder, entryBound, &baseRin);
  // The entries were written in ascending order of number: the sorting screens tell the step as the build
  // has always told it.
  showSortingScreen(console);
  showSortComplete(console);
  // Once the index is in place, so that an info file always tells of a whole index, and its size tells
  // when the index was cut short since.
  IndexInfo info = describeDatabase(files, dataFolder, baseRin);
  info.indexSize = files.fileInfo(kIndexFileName).size;
  info.indexChecksum = indexChecksum(openAncestorIndex(files));
  writeIndexInfo(files, info);
  unfinished.finish(kIndexFileName);
  unfinished.finish(kIndexInfoFileName);
  // Shown once the index is complete, and kept until a key is pressed: the next screen is cleared.
  if (walk.pathsBeyondLargestNumber > 0) showPathsBeyondLargestNumber(console, walk.pathsBeyondLargestNumber);
}

void removeLeftoverBuildFiles(CheckedFileSystem& files) {
  for (const char* name : kEarlierBuildFileNames) {
    if (files.fileExists(name)) files.deleteFile(name);
  }
}

}  // namespace gorven
