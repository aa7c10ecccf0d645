#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "index/ancestor_index.h"
#include "platform/files/checked_files.h"

namespace gorven {

// The temporary files of an index build, in the working directory: the entries' lines in visiting order
// and in ascending order of number.
inline constexpr const char* kVisitingOrderFileName = "newdat.tmp";
inline constexpr const char* kSortedLinesFileName = "newdat.idx";

// Room for the longest text line of an index entry: 16 digits of number and at most 19 characters of RIN.
inline constexpr size_t kLongestIndexLine = 64;

// Writes the text line of `entry` at `out`, which has room for kLongestIndexLine characters, and returns
// the end of the line: the number's digits padded with "0" on the left to 16 characters, then the RIN's
// digits padded with "0" to 8. A RIN that is not a whole number (or is negative) is written in its
// shortest exact form, and a RIN of more than 8 characters makes the line longer.
// REQUIRES: the number is a whole number from 1 to 2^52.
char* writeIndexLine(const IndexEntry& entry, char* out);

// A text file of index lines, created anew (replacing a file of the same name). The lines go to the file
// many at a time, joined by CR LF, so that a line costs little more than its formatting.
class IndexLineFile {
 public:
  IndexLineFile(CheckedFileSystem& files, const char* path);
  void add(const IndexEntry& entry);
  // Writes the lines still waiting and closes the file.
  void close();

 private:
  // Hands the waiting lines to the file as one piece, after which the file ends the last of them.
  void writeWaitingLines();

  // How many bytes of lines wait before they go to the file.
  static constexpr size_t kWaitingBytes = size_t{64} * 1024;

  std::unique_ptr<CheckedTextWriter> file_;
  // Lines are written straight into it, so it keeps room for one more line and its line end.
  std::vector<char> waiting_ = std::vector<char>(kWaitingBytes + 2 + kLongestIndexLine);
  size_t waitingLength_ = 0;
};

}  // namespace gorven
