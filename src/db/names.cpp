#include "db/names.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/base/cp437_letters.h"
#include "platform/base/text_to_number.h"

namespace gorven {
namespace {

constexpr unsigned char codeOf(char c) { return static_cast<unsigned char>(c); }

// Every character above "Z" moves 32 codes down, letters and others alike.
char upperCharacter(char c) { return codeOf(c) > 'Z' ? static_cast<char>(codeOf(c) - 32) : c; }

// The stored text of the name record of link `link`, untrimmed; empty for a link that leads nowhere.
NameText storedText(const Database& db, int link) {
  NameText name;
  const std::optional<std::array<uint8_t, kNameTextLength>> stored = readNameText(db, link);
  if (!stored) return name;
  std::copy(stored->begin(), stored->end(), name.characters.begin());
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
  if (name.length != 0) name.length = hasPositiveValue(name.text()) ? 0 : trim(name.text()).size();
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
  for (char& c : folded) c = plainCapital(c);
  return folded;
}

bool isMissingSurname(std::string_view chartNameText) {
  const std::string_view t = chartNameText;
  return t.empty() || t == " " || t.starts_with("UNKNOWN") || t.starts_with(" UNKNOWN");
}

bool sortsBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return codeOf(x) < codeOf(y); });
}

NameText chartName(const Database& db, int link) { return fetchedName(db, link, trimName); }

NameText wholeName(const Database& db, int link) { return fetchedName(db, link, trimFilling); }

std::string candidateName(const Database& db, int link) {
  if (link <= 0) return "";
  const NameText stored = storedText(db, link);
  return stored.length == 0 ? "" : std::string(trimName(stored.text()));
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
                   [](char a, char b) { return plainCapital(a) == b; })) {
      links.push_back(link);
    }
  }
  return links;
}

}  // namespace gorven
