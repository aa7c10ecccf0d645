#pragma once

#include <cstddef>
#include <string>

namespace gorven::test {

inline std::string blanks(size_t count) { return std::string(count, ' '); }

// How often `piece` stands in `text`, overlapping ones counted.
inline size_t occurrences(const std::string& text, const std::string& piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

}  // namespace gorven::test
