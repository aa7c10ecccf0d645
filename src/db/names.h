#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "family/name_query.h"

namespace gorven {

// Drops trailing characters below code 33 or above 127 while more than one character is left. The result
// is the front of `text`.
std::string_view trimName(std::string_view text);
// Drops trailing blanks and control characters (codes below 33) while more than one character is left,
// and keeps the characters above 127 that trimName drops: the "é" of "José". The result is the front of
// `text`.
std::string_view trimFilling(std::string_view text);
// Moves every character above "Z" 32 codes down: the comparison form of the name tree and search keys.
std::string upperName(std::string_view text);
// True for a surname the charts show as a line to be filled in: a text that is empty or one blank, or
// begins with "UNKNOWN" or " UNKNOWN" (compared exactly, so Unknown is a surname).
bool isMissingSurname(std::string_view chartNameText);
// The form in which names compare without regard to case and accents: every letter becomes its plain
// capital (u, U, u umlaut and U umlaut alike all become U), a letter of its own (sharp s, ae) its capital
// or itself; every other character stays.
std::string foldedName(std::string_view text);
// The order of the name tree on cleaned texts: by unsigned character code, a beginning before the longer
// text.
bool sortsBefore(std::string_view a, std::string_view b);
// A name text of at most the stored 17 characters, held in place: a chart entry reads nine of them, and
// none needs the heap.
struct NameText {
  std::array<char, kNameTextLength> characters{};
  size_t length = 0;
  std::string_view text() const { return {characters.data(), length}; }
};
// The text of a chart entry's link: empty for a link that leads nowhere (below 0, or beyond the end of
// name2.dat) and when the stored text's numeric value is above 0, otherwise the text after trimName. A link
// of 0 reads the header record.
NameText chartName(const Database& db, int link);
// The same text whole: the tests of chartName, then trimFilling, so that no letter is lost.
NameText wholeName(const Database& db, int link);
// The text of a candidate's link: empty for a link not above 0 or beyond the end of name2.dat, otherwise
// the stored text after trimName.
std::string candidateName(const Database& db, int link);
// The text at which the name tree's entry (link 1) splits the tree: the keys that sort after it lie on its
// higher side.
inline constexpr std::string_view kNameTreeSplit = "NAME";
// The key by which the name tree orders a stored text: the text after trimName, in upperName capitals.
std::string nameTreeKey(std::string_view storedText);
// Looks `key` (already in upperName capitals) up in the name tree; the link of the record whose cleaned
// text equals it, or none. Ends with none when the tree's links loop.
std::optional<int> findName(const Database& db, std::string_view key);
// The links, in ascending order, of every name record whose cleaned text, folded, equals `folded` (a text
// already in foldedName's form), or begins with it: the search's look past the tree. Reads the records of
// links 2 to 32,767 as far as the file holds them: record 1 is the header, link 1 the tree's entry, and no
// link goes higher. An empty text matches no whole name, and begins every name.
std::vector<int> findFoldedName(const Database& db, std::string_view folded,
                                NameMatch match = NameMatch::kWhole);

}  // namespace gorven
