#include "index/index_sort.h"

#include <bit>

#include "index/index_file.h"
#include "index/index_lines.h"
#include "index/index_screens.h"

namespace gorven {

void EntriesByNumber::add(const IndexEntry& entry) {
  const auto number = static_cast<uint64_t>(entry.number);
  generations_[std::bit_width(number) - 1].push_back(entry);
  ++size_;
}

void writeSortedLines(Session& session, const EntriesByNumber& entries) {
  IndexLineFile lines(session.files, session.recovery, kSortedLinesFileName);
  entries.forEach([&](const IndexEntry& entry) { lines.add(entry); });
  lines.close();
}

void writeSortedIndex(Session& session, const EntriesByNumber& entries) {
  const AncestorIndex index = openAncestorIndex(session.files, session.recovery);
  uint64_t record = 0;
  entries.forEach([&](const IndexEntry& entry) { writeIndexEntry(index, ++record, entry); });
  flushAncestorIndex(index);
}

void sortAncestorIndex(Session& session, const EntriesByNumber& entries) {
  showSortingScreen(session.console);
  writeSortedLines(session, entries);
  showSortComplete(session.console);
  writeSortedIndex(session, entries);
}

}  // namespace gorven
