#include "dialogue/index_build.h"

#include "db/database.h"
#include "dialogue/index_screens.h"
#include "index/ancestor_index.h"
#include "index/generation_sort.h"
#include "index/index_info.h"
#include "index/index_lines.h"

namespace gorven {
namespace {

// What the walk found: the entries and the outcome.
struct Walk {
  GenerationSort entries;
  WalkOutcome outcome;
};

// The walk: opens the database, asks for the base RIN and walks the ancestors on the building screen.
// Every file is closed on return.
Walk enumerateAncestors(Console& console, CheckedFileSystem& files, const std::string& dataFolder,
                        uint64_t entryBound, Rin* baseRin) {
  const Database db = openDatabase(files, dataFolder);
  *baseRin = askBaseRin(console, highestRin(db));
  showIndexBuildingScreen(console);

  IndexLineFile lines(files, kVisitingOrderFileName);
  Walk walk;
  ProgressMarks progress(console);
  walk.outcome = walkAncestors(db, *baseRin, entryBound, [&](const IndexEntry& entry) {
    walk.entries.add(entry);
    lines.add(entry);
    progress.add();
  });
  lines.close();

  if (walk.outcome.limited) showIndexLimited(console, entryBound);
  return walk;
}

void writeSortedLines(CheckedFileSystem& files, const GenerationSort& entries) {
  IndexLineFile lines(files, kSortedLinesFileName);
  entries.forEach([&](const IndexEntry& entry) { lines.add(entry); });
  lines.close();
}

void writeSortedIndex(CheckedFileSystem& files, const GenerationSort& entries) {
  const AncestorIndex index = createAncestorIndex(files);
  IndexEntryWriter writer(index);
  entries.forEach([&](const IndexEntry& entry) { writer.add(entry); });
  writer.finish();
}

// The sort: the sorting screen, the sorted lines, "Sort Complete", and gorven.idx in ascending order of
// number. Every file is closed on return.
void sortAncestorIndex(Console& console, CheckedFileSystem& files, const GenerationSort& entries) {
  showSortingScreen(console);
  writeSortedLines(files, entries);
  showSortComplete(console);
  writeSortedIndex(files, entries);
}

}  // namespace

void buildAncestorIndex(Console& console, CheckedFileSystem& files, const std::string& dataFolder,
                        uint64_t entryBound) {
  // A later run must never find an unsorted or partial gorven.idx, nor the temporary files.
  UnfinishedFiles unfinished(
      files.target(), {kIndexFileName, kIndexInfoFileName, kVisitingOrderFileName, kSortedLinesFileName});
  Rin baseRin;
  const Walk walk = enumerateAncestors(console, files, dataFolder, entryBound, &baseRin);
  sortAncestorIndex(console, files, walk.entries);
  // Once the index is in place, so that an info file always tells of a whole index, and its size tells
  // when the index was cut short since.
  IndexInfo info = describeDatabase(files, dataFolder, baseRin);
  info.indexSize = files.fileInfo(kIndexFileName).size;
  writeIndexInfo(files, info);
  unfinished.finish(kIndexFileName);
  unfinished.finish(kIndexInfoFileName);
  for (const char* name : {kVisitingOrderFileName, kSortedLinesFileName}) {
    files.deleteFile(name);
    unfinished.finish(name);
  }
  // Shown once the index is complete, and kept until a key is pressed: the next screen is cleared.
  if (walk.outcome.pathsBeyondLargestNumber > 0) {
    showPathsBeyondLargestNumber(console, walk.outcome.pathsBeyondLargestNumber);
  }
}

void removeLeftoverBuildFiles(CheckedFileSystem& files) {
  for (const char* name : {kVisitingOrderFileName, kSortedLinesFileName}) {
    if (files.fileExists(name)) files.deleteFile(name);
  }
}

}  // namespace gorven
