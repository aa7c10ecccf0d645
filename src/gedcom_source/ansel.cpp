#include "gedcom_source/ansel.h"

#include <array>
#include <vector>

#include "platform/base/cp437.h"
#include "platform/base/latin_letters.h"

namespace gorven {
namespace {

constexpr char32_t kUndefined = 0xFFFD;

// The characters of bytes 0xA1 to 0xCF: ANSEL's letters and signs, with GEDCOM's empty and black boxes
// (0xBE, 0xBF), euro (0xC8) and sharp s (0xCF; 0xC7 in later ANSEL), and its midline e and o (0xCD, 0xCE).
constexpr std::array<char32_t, 0xCF - 0xA1 + 1> kSpacing = {
    0x141,      0xD8,       0x110,      0xDE,       0xC6,       0x152,  0x2B9,      0xB7,  0x266D, 0xAE,
    0xB1,       0x1A0,      0x1AF,      0x2BC,      kUndefined, 0x2BB,  0x142,      0xF8,  0x111,  0xFE,
    0xE6,       0x153,      0x2BA,      0x131,      0xA3,       0xF0,   kUndefined, 0x1A1, 0x1B0,  0x25A1,
    0x25A0,     0xB0,       0x2113,     0x2117,     0xA9,       0x266F, 0xBF,       0xA1,  0xDF,   0x20AC,
    kUndefined, kUndefined, kUndefined, kUndefined, 0x65,       0x6F,   0xDF};

// The combining marks of bytes 0xE0 to 0xFE, each written before the letter it marks.
constexpr std::array<char32_t, 0xFE - 0xE0 + 1> kCombining = {
    0x309,  0x300,  0x301, 0x302, 0x303,  0x304,  0x306,      0x307,      0x308, 0x30C, 0x30A,
    0xFE20, 0xFE21, 0x315, 0x30B, 0x310,  0x327,  0x328,      0x323,      0x324, 0x325, 0x333,
    0x332,  0x326,  0x31C, 0x32E, 0xFE22, 0xFE23, kUndefined, kUndefined, 0x313};

bool isCombining(unsigned char byte) { return byte >= 0xE0 && byte <= 0xFE; }

// The start and end of a part that sorting skips ("The" of a title): they mark the text, not a letter.
bool isNonSortingMark(unsigned char byte) { return byte == 0x88 || byte == 0x89; }

// The character of a byte that is neither a combining nor a non-sorting mark: ASCII as it is, the joiners
// as Unicode's.
char32_t spacingCharacter(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte == 0x8D) return 0x200D;
  if (byte == 0x8E) return 0x200C;
  if (byte >= 0xA1 && byte <= 0xCF) return kSpacing[byte - 0xA1];
  return kUndefined;
}

// Appends `letter` with `marks`, each composed into it while Unicode has the composed character.
void appendMarked(std::string& out, char32_t letter, const std::vector<char32_t>& marks) {
  size_t next = 0;
  for (; next < marks.size(); ++next) {
    const char32_t composed = composedLetter(letter, marks[next]);
    if (composed == 0) break;
    letter = composed;
  }
  appendUtf8(out, letter);
  for (; next < marks.size(); ++next) appendUtf8(out, marks[next]);
}

}  // namespace

void appendAnselAsUtf8(std::string& out, std::string_view bytes) {
  std::vector<char32_t> marks;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (isCombining(byte)) {
      marks.push_back(kCombining[byte - 0xE0]);
      continue;
    }
    if (isNonSortingMark(byte)) continue;
    const char32_t character = spacingCharacter(byte);
    // Marks before a blank or a control character mark no letter: they stand on a blank of their own.
    if (character <= U' ' && !marks.empty()) {
      appendMarked(out, U' ', marks);
      marks.clear();
      if (character != U' ') appendUtf8(out, character);
      continue;
    }
    appendMarked(out, character, marks);
    marks.clear();
  }
  if (!marks.empty()) appendMarked(out, U' ', marks);
}

}  // namespace gorven
