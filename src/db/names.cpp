#include "db/names.h"

#include <algorithm>
#include <cstdint>

#include "db/numeric_text.h"

namespace gorven {
namespace {

unsigned char codeOf(char c) { return static_cast<unsigned char>(c); }

// Every character above "Z" moves 32 codes down, letters and others alike.
char upperCharacter(char c) { return codeOf(c) > 'Z' ? static_cast<char>(codeOf(c) - 32) : c; }

// The code page 437 letters above 127 that have a capital there, and their capitals in the same order:
// u umlaut, e acute, a umlaut, a ring, c cedilla, ae, o umlaut, n tilde.
constexpr std::string_view kHighSmallLetters = "\x81\x82\x84\x86\x87\x91\x94\xA4";
constexpr std::string_view kHighCapitalLetters = "\x9A\x90\x8E\x8F\x80\x92\x99\xA5";

// The capital of a character above 127, or the character itself when code page 437 has none.
char highCapital(char c) {
  size_t at = kHighSmallLetters.find(c);
  return at == std::string_view::npos ? c : kHighCapitalLetters[at];
}

}  // namespace

std::string_view trimName(std::string_view text) {
  size_t length = text.size();
  while (length > 1 && (codeOf(text[length - 1]) < 33 || codeOf(text[length - 1]) > 127)) --length;
  return text.substr(0, length);
}

std::string upperName(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = upperCharacter(c);
  return upper;
}

std::string displayCapitals(std::string_view text) {
  std::string capitals(text);
  for (char& c : capitals) c = codeOf(c) > 127 ? highCapital(c) : upperCharacter(c);
  return capitals;
}

bool sortsBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return codeOf(x) < codeOf(y); });
}

NameText chartName(const Database& db, int link) {
  const std::array<uint8_t, kNameTextLength> stored = readNameText(db, link);
  NameText name;
  std::copy(stored.begin(), stored.end(), name.characters.begin());
  const std::string_view text(name.characters.data(), name.characters.size());
  if (!hasPositiveValue(text)) name.length = trimName(text).size();
  return name;
}

std::string candidateName(const Database& db, int link) {
  if (link <= 0) return "";
  return std::string(trimName(readName(db, link).nameText));
}

std::optional<int> findName(const Database& db, std::string_view key) {
  const NameRecord entry = readName(db, 1);
  int link = sortsBefore("NAME", key) ? entry.higherLink : entry.lowerLink;
  if (link <= 0) return std::nullopt;
  // No path through the tree is longer than the file's record count unless its links loop.
  const uint64_t longestPath = nameRecordCount(db);
  for (uint64_t steps = 0; steps < longestPath; ++steps) {
    const NameRecord node = readName(db, link);
    const std::string text = upperName(trimName(node.nameText));
    if (key == text) return link;
    link = sortsBefore(text, key) ? node.higherLink : node.lowerLink;
    if (link <= 0) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace gorven
