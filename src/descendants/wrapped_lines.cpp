#include "descendants/wrapped_lines.h"

#include <algorithm>

namespace gorven {
namespace {

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The byte at which the text's `columns`-th character ends, or the text's end.
size_t byteAfterColumns(std::string_view text, size_t columns) {
  size_t seen = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!startsCharacter(text[at])) continue;
    if (seen == columns) return at;
    ++seen;
  }
  return text.size();
}

}  // namespace

size_t columnsOf(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

std::vector<std::string> wrappedLines(std::string_view line, size_t indent, size_t width) {
  std::vector<std::string> lines;
  const std::string margin(indent, ' ');
  std::string_view rest = line;
  std::string_view prefix;
  while (columnsOf(prefix) + columnsOf(rest) > width) {
    const size_t room = width - std::min(width - 1, columnsOf(prefix));
    const size_t end = byteAfterColumns(rest, room);
    // The last blank within the room, where a word ends; past the indent of the first line.
    size_t blank = rest.rfind(' ', end);
    const size_t firstWord = lines.empty() ? rest.find_first_not_of(' ') : 0;
    if (blank == std::string_view::npos || blank <= firstWord) blank = end;
    lines.push_back(std::string(prefix) + std::string(rest.substr(0, blank)));
    while (lines.back().ends_with(' ')) lines.back().pop_back();
    rest.remove_prefix(blank);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    prefix = margin;
    if (rest.empty()) return lines;
  }
  lines.push_back(std::string(prefix) + std::string(rest));
  return lines;
}

}  // namespace gorven
