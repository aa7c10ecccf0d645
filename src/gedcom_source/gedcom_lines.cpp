/*
 * Splits GEDCOM text into lines, and each line into level, cross-reference, tag and value, without
 * copying the text. The reader finds a line's end while noting control characters, then passes the
 * line to parseLine, whose result becomes the line's fault. A faulty line is still returned, so a
 * caller must look at the fault before using the parts. The views last only as long as the text
 * given to the reader.
 */
#include "gedcom_source/gedcom_lines.h"

#include <cstdint>
#include <cstring>

namespace gorven {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isTagCharacter(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Whether one of the eight bytes of `eight` is below a blank (0x20): a borrow runs only towards the higher
// bytes, so whether there is one is exact.
bool holdsByteBelowBlank(std::string_view eight) {
  constexpr uint64_t kEachByte = 0x0101010101010101;
  constexpr uint64_t kTopBits = 0x8080808080808080;
  uint64_t word = 0;
  std::memcpy(&word, eight.data(), 8);
  // A line feed, 0x0A, gives 0xEA with its top bit set; "A", 0x41, gives 0x21 with it clear. The
  // ~word term drops bytes from 0x80 up, so UTF-8 bytes such as 0xC3 don't count.
  return ((word - 0x20 * kEachByte) & ~word & kTopBits) != 0;
}

// Reads the parts of `text` (the line without its end) into `line`; the fault when it is no GEDCOM line.
std::string_view parseLine(std::string_view text, bool holdsControlCharacter, GedcomLine* line) {
  if (holdsControlCharacter) return "a control character where text should stand";
  size_t pos = 0;
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  const size_t levelStart = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  if (pos == levelStart) return "no level number at its start";
  // The limit of two digits also keeps the sum below within an int.
  if (pos - levelStart > 2) return "a level number above 99";
  line->level = 0;
  for (size_t i = levelStart; i < pos; ++i) line->level = line->level * 10 + (text[i] - '0');
  if (pos == text.size() || !isBlank(text[pos])) return "no blank after the level number";
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  line->xref = {};
  if (pos < text.size() && text[pos] == '@') {
    const size_t close = text.find('@', pos + 1);
    if (close == std::string_view::npos || close == pos + 1) return "a cross-reference without its closing @";
    line->xref = text.substr(pos + 1, close - pos - 1);
    if (line->xref.find_first_of(" \t") != std::string_view::npos) return "a blank in a cross-reference";
    pos = close + 1;
    if (pos == text.size() || !isBlank(text[pos])) return "no blank after the cross-reference";
    while (pos < text.size() && isBlank(text[pos])) ++pos;
  }
  const size_t tagStart = pos;
  while (pos < text.size() && isTagCharacter(text[pos])) ++pos;
  if (pos == tagStart) return "no tag";
  line->tag = text.substr(tagStart, pos - tagStart);
  if (pos < text.size() && !isBlank(text[pos])) return "a character a tag cannot hold";
  // Only one blank is dropped; further blanks stay at the front of the value.
  line->value = pos < text.size() ? text.substr(pos + 1) : std::string_view();
  return {};
}

}  // namespace

bool GedcomLineReader::next(GedcomLine* line) {
  while (pos_ < text_.size()) {
    // The line's end, and whether the line holds a control character other than the tab: one look at
    // each byte.
    size_t end = pos_;
    bool control = false;
    while (end + 8 <= text_.size() && !holdsByteBelowBlank(text_.substr(end, 8))) end += 8;
    // Finds the exact byte within the eight that stopped the loop above, and covers a tail shorter
    // than eight. A tab does not end the line, so the scan goes on from it byte by byte.
    for (; end < text_.size(); ++end) {
      const auto c = static_cast<unsigned char>(text_[end]);
      if (c >= 0x20) continue;
      if (c == '\r' || c == '\n') break;
      control = control || c != '\t';
    }
    const std::string_view text = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size()) {
      const char first = text_[pos_++];
      // Only a differing second character belongs to the same end: CR LF is one end, but LF LF is
      // two, so the empty line between them is counted.
      if (pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n') && text_[pos_] != first) ++pos_;
    }
    ++number_;
    if (text.find_first_not_of(" \t") == std::string_view::npos) continue;
    *line = GedcomLine{};
    line->number = number_;
    line->fault = parseLine(text, control, line);
    return true;
  }
  return false;
}

std::optional<std::string_view> pointerOf(std::string_view value) {
  // The size test comes first because front, back and value[1] need those characters to exist.
  if (value.size() < 3 || value.front() != '@' || value.back() != '@' || value[1] == '#') return std::nullopt;
  const std::string_view xref = value.substr(1, value.size() - 2);
  if (xref.find_first_of("@ \t") != std::string_view::npos || xref == "VOID") return std::nullopt;
  return xref;
}

void appendValueText(std::string& out, std::string_view value) {
  // "a@@b" appends "a@", drops three characters and leaves "b"; a single "@" passes unchanged.
  for (size_t at = value.find("@@"); at != std::string_view::npos; at = value.find("@@")) {
    out.append(value.substr(0, at + 1));
    value.remove_prefix(at + 2);
  }
  out.append(value);
}

}  // namespace gorven
