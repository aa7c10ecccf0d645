#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "app/recovery.h"
#include "index/index_entry.h"
#include "platform/file_system.h"

namespace gorven {

// The temporary files of an index build, in the working directory: the entries' lines in visiting order
// and in ascending order of number.
inline constexpr const char* kVisitingOrderFileName = "newdat.tmp";
inline constexpr const char* kSortedLinesFileName = "newdat.idx";

// The text line of one index entry: the number's digits padded with "0" on the left to 16 characters,
// then the RIN's digits padded with "0" to 8. A RIN that is not a whole number (or is negative) is written
// in its shortest exact form, and a RIN of more than 8 characters makes the line longer.
class IndexLine {
 public:
  explicit IndexLine(const IndexEntry& entry);
  std::string_view text() const { return {characters_.data(), length_}; }

 private:
  void appendPadded(std::string_view digits, size_t width);

  std::array<char, 64> characters_{};
  size_t length_ = 0;
};

void writeIndexLine(TextWriter& file, Recovery& recovery, const IndexEntry& entry);

// Creates `path` (replacing a file of that name) with one line per entry, and closes it.
void writeIndexLines(FileSystem& files, Recovery& recovery, const char* path,
                     std::span<const IndexEntry> entries);

}  // namespace gorven
