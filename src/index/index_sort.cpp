/*
 * Groups entries by generation as they arrive, then writes them in two passes, first as text lines
 * and then as the binary index. sortAncestorIndex runs both passes and keeps the user informed
 * between them.
 */
#include "index/index_sort.h"

#include <bit>

#include "index/index_file.h"
#include "index/index_lines.h"
#include "index/index_screens.h"

namespace gorven {

void EntriesByNumber::add(const IndexEntry& entry) {
  const auto number = static_cast<uint64_t>(entry.number);
  // The bit width less one picks the generation: numbers 4 to 7 have width 3 and go to element 2.
  // A number must be at least 1, as 0 would give -1.
  Generation& generation = generations_[std::bit_width(number) - 1];
  // Only a generation's last block can have room. Adding a block moves no stored entries, just the
  // pointers.
  if (generation.empty() || generation.back()->count == kBlockEntries) {
    generation.push_back(std::make_unique<Block>());
  }
  Block& block = *generation.back();
  block.numbers[block.count] = entry.number;
  block.rins[block.count] = entry.rin;
  ++block.count;
  ++size_;
}

void writeSortedLines(Session& session, const EntriesByNumber& entries) {
  IndexLineFile lines(session.files, session.recovery, kSortedLinesFileName);
  entries.forEach([&](const IndexEntry& entry) { lines.add(entry); });
  lines.close();
}

void writeSortedIndex(Session& session, const EntriesByNumber& entries) {
  const AncestorIndex index = openAncestorIndex(session.files, session.recovery);
  IndexEntryWriter writer(index);
  entries.forEach([&](const IndexEntry& entry) { writer.add(entry); });
  writer.finish();
}

void sortAncestorIndex(Session& session, const EntriesByNumber& entries) {
  showSortingScreen(session.console);
  writeSortedLines(session, entries);
  showSortComplete(session.console);
  writeSortedIndex(session, entries);
}

}  // namespace gorven
