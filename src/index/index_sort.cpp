#include "index/index_sort.h"

#include <algorithm>

#include "index/index_file.h"
#include "index/index_lines.h"
#include "index/index_screens.h"

namespace gorven {

void sortByNumber(std::vector<IndexEntry>& entries) {
  std::sort(entries.begin(), entries.end(),
            [](const IndexEntry& a, const IndexEntry& b) { return a.number < b.number; });
}

void sortAncestorIndex(Session& session, std::vector<IndexEntry>& entries) {
  showSortingScreen(session.console);
  sortByNumber(entries);
  writeIndexLines(session.files, session.recovery, kSortedLinesFileName, entries);
  showSortComplete(session.console);
  writeAncestorIndex(session.files, session.recovery, entries);
}

}  // namespace gorven
