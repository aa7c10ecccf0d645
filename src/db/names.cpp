#include "db/names.h"

#include <algorithm>
#include <cstdint>

#include "db/numeric_text.h"

namespace gorven {
namespace {

constexpr unsigned char codeOf(char c) { return static_cast<unsigned char>(c); }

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

// The code page 437 letters above 127 that names are written with, codes 128 to 154 and 160 to 165 and
// sharp s (225): in order, C cedilla, u umlaut, e acute, a circumflex, a umlaut, a grave, a ring,
// c cedilla, e circumflex, e umlaut, e grave, i umlaut, i circumflex, i grave, A umlaut, A ring, E acute,
// ae, AE, o circumflex, o umlaut, o grave, u circumflex, u grave, y umlaut, O umlaut, U umlaut, a acute,
// i acute, o acute, u acute, n tilde, N tilde, sharp s; and their plain capitals. AE and sharp s are
// letters of their own. The Greek characters beside sharp s are mathematical signs in this code page, not
// an alphabet, and are no letters here.
constexpr std::string_view kHighLetters =
    "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
    "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\xA0\xA1\xA2\xA3\xA4\xA5\xE1";
constexpr std::string_view kPlainCapitals =
    "CUEAAAACEEEIIIAA"
    "E\x92\x92"
    "OOOUUYOUAIOUNN\xE1";
static_assert(kHighLetters.size() == kPlainCapitals.size());

constexpr std::array<char, 256> kFoldedCharacters = [] {
  std::array<char, 256> folded{};
  for (size_t code = 0; code < folded.size(); ++code) folded[code] = static_cast<char>(code);
  for (char c = 'a'; c <= 'z'; ++c) folded[codeOf(c)] = static_cast<char>(c - 'a' + 'A');
  for (size_t i = 0; i < kHighLetters.size(); ++i) folded[codeOf(kHighLetters[i])] = kPlainCapitals[i];
  return folded;
}();

char foldedCharacter(char c) { return kFoldedCharacters[codeOf(c)]; }

// The stored text of the name record of link `link`, untrimmed.
NameText storedText(const Database& db, int link) {
  const std::array<uint8_t, kNameTextLength> stored = readNameText(db, link);
  NameText name;
  std::copy(stored.begin(), stored.end(), name.characters.begin());
  name.length = name.characters.size();
  return name;
}

// The front of `text` without the trailing characters for which `dropped` holds, the first character kept.
template <typename Dropped>
std::string_view trimmed(std::string_view text, Dropped dropped) {
  size_t length = text.size();
  while (length > 1 && dropped(codeOf(text[length - 1]))) --length;
  return text.substr(0, length);
}

// The stored text of `link`, empty when its numeric value is above 0, otherwise cut by `trim`.
template <typename Trim>
NameText fetchedName(const Database& db, int link, Trim trim) {
  NameText name = storedText(db, link);
  name.length = hasPositiveValue(name.text()) ? 0 : trim(name.text()).size();
  return name;
}

}  // namespace

std::string_view trimName(std::string_view text) {
  return trimmed(text, [](unsigned char code) { return code < 33 || code > 127; });
}

std::string_view trimFilling(std::string_view text) {
  return trimmed(text, [](unsigned char code) { return code < 33; });
}

std::string upperName(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = upperCharacter(c);
  return upper;
}

std::string foldedName(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = foldedCharacter(c);
  return folded;
}

bool isNameLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || kHighLetters.find(c) != std::string_view::npos;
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

NameText chartName(const Database& db, int link) { return fetchedName(db, link, trimName); }

NameText wholeName(const Database& db, int link) { return fetchedName(db, link, trimFilling); }

std::string candidateName(const Database& db, int link) {
  if (link <= 0) return "";
  return std::string(trimName(readName(db, link).nameText));
}

std::string nameTreeKey(std::string_view storedText) { return upperName(trimName(storedText)); }

std::optional<int> findName(const Database& db, std::string_view key) {
  const NameRecord entry = readName(db, 1);
  int link = sortsBefore(kNameTreeSplit, key) ? entry.higherLink : entry.lowerLink;
  if (link <= 0) return std::nullopt;
  // No path through the tree is longer than the file's record count unless its links loop.
  const uint64_t longestPath = nameRecordCount(db);
  for (uint64_t steps = 0; steps < longestPath; ++steps) {
    const NameRecord node = readName(db, link);
    const std::string text = nameTreeKey(node.nameText);
    if (key == text) return link;
    link = sortsBefore(text, key) ? node.higherLink : node.lowerLink;
    if (link <= 0) return std::nullopt;
  }
  return std::nullopt;
}

std::vector<int> findFoldedName(const Database& db, std::string_view folded, NameMatch match) {
  std::vector<int> links;
  // A cleaned text holds 1 to 17 characters.
  if ((folded.empty() && match == NameMatch::kWhole) || folded.size() > kNameTextLength) return links;
  const auto records = static_cast<int>(std::min<uint64_t>(nameRecordCount(db), kHighestLink + 1));
  // Record 1 is the file's header and record 2 (link 1) the tree's entry: neither holds a name.
  for (int link = 2; link < records; ++link) {
    const NameText stored = storedText(db, link);
    std::string_view text = trimName(stored.text());
    if (match == NameMatch::kPrefix) text = text.substr(0, folded.size());
    if (std::equal(text.begin(), text.end(), folded.begin(), folded.end(),
                   [](char a, char b) { return foldedCharacter(a) == b; })) {
      links.push_back(link);
    }
  }
  return links;
}

}  // namespace gorven
