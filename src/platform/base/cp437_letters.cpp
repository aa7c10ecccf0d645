#include "platform/base/cp437_letters.h"

#include <array>
#include <cstddef>

#include "platform/base/cp437.h"
#include "platform/base/latin_letters.h"

namespace gorven {
namespace {

constexpr unsigned char codeOf(char c) { return static_cast<unsigned char>(c); }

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

constexpr std::array<char, 256> kPlainCapitalOf = [] {
  std::array<char, 256> capitals{};
  for (size_t code = 0; code < capitals.size(); ++code) capitals[code] = static_cast<char>(code);
  for (char c = 'a'; c <= 'z'; ++c) capitals[codeOf(c)] = static_cast<char>(c - 'a' + 'A');
  for (size_t i = 0; i < kHighLetters.size(); ++i) capitals[codeOf(kHighLetters[i])] = kPlainCapitals[i];
  return capitals;
}();

}  // namespace

bool isNameLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || kHighLetters.find(c) != std::string_view::npos;
}

char plainCapital(char c) { return kPlainCapitalOf[codeOf(c)]; }

namespace {

// The display capital of each byte, worked out once: the charts bring every surname to capitals.
const std::array<char, 256>& displayCapitalOf() {
  static const std::array<char, 256> capitals = [] {
    std::array<char, 256> table{};
    for (size_t code = 0; code < table.size(); ++code) {
      const char c = static_cast<char>(code);
      const char32_t character = cp437ToUnicode(static_cast<unsigned char>(code));
      const char32_t capital = latinCapital(character);
      table[code] = capital == character ? c : cp437Of(capital).value_or(plainCapital(c));
    }
    return table;
  }();
  return capitals;
}

}  // namespace

std::string displayCapitals(std::string_view text) {
  std::string capitals(text);
  for (char& c : capitals) c = displayCapitalOf()[codeOf(c)];
  return capitals;
}

}  // namespace gorven
