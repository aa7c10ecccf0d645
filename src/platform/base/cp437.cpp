#include "platform/base/cp437.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/base/latin_letters.h"

namespace gorven {
namespace {

// The glyphs of the control codes 0 to 31 as the console showed them; 0 shows as a blank.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

constexpr std::array<char32_t, 128> kHighCharacters = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0'};

constexpr char32_t unicodeOf(unsigned char byte) {
  if (byte < 32) return kLowGlyphs[byte];
  if (byte == 127) return U'\u2302';
  if (byte < 128) return byte;
  return kHighCharacters[byte - 128];
}

// The UTF-8 form of a code page 437 character: every one lies below U+10000, so it takes at most 3 bytes.
struct Utf8Form {
  uint32_t bytes;  // the first byte lowest, so that storing the word little-endian writes them in order
  uint32_t length;
};

constexpr Utf8Form utf8FormOf(char32_t c) {
  if (c < 0x80) return {c, 1};
  if (c < 0x800) return {(0xC0 | (c >> 6)) | ((0x80 | (c & 0x3F)) << 8), 2};
  return {(0xE0 | (c >> 12)) | ((0x80 | ((c >> 6) & 0x3F)) << 8) | ((0x80 | (c & 0x3F)) << 16), 3};
}

// Worked out once for all 256 bytes: a chart converts every byte of its lines, for its file and its
// transcript.
constexpr std::array<Utf8Form, 256> kUtf8Forms = [] {
  std::array<Utf8Form, 256> forms{};
  for (size_t byte = 0; byte < forms.size(); ++byte) {
    forms[byte] = utf8FormOf(unicodeOf(static_cast<unsigned char>(byte)));
  }
  return forms;
}();

// The same, but NUL stays NUL: the exact form, from which appendUtf8AsCp437 gives every byte back.
constexpr std::array<Utf8Form, 256> kExactUtf8Forms = [] {
  std::array<Utf8Form, 256> forms = kUtf8Forms;
  forms[0] = Utf8Form{0, 1};
  return forms;
}();

const std::unordered_map<char32_t, unsigned char>& unicodeToCp437() {
  static const auto* table = [] {
    auto* map = new std::unordered_map<char32_t, unsigned char>;
    for (int b = 128; b < 256; ++b) map->emplace(kHighCharacters[b - 128], static_cast<unsigned char>(b));
    map->emplace(U'β', 225);  // the same letter as the sharp s in this code page
    return map;
  }();
  return *table;
}

// The code page 437 byte of each character below U+10000 that has one, the graphic forms of the control
// codes included; 0 for none (the blank of code 0 is the blank, 32). Every code page 437 character lies
// below U+10000.
const std::array<unsigned char, 0x10000>& cp437Bytes() {
  static const auto* table = [] {
    auto* bytes = new std::array<unsigned char, 0x10000>{};
    for (int b = 255; b >= 1; --b)
      (*bytes)[unicodeOf(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
    (*bytes)[U'β'] = 225;
    return bytes;
  }();
  return *table;
}

// A mark in the top bit of each byte of `word` that is not printable ASCII (32 to 126, the same in UTF-8):
// below 32, or above 126. A borrow or a carry runs only towards the higher bytes, so the lowest mark is
// exact, and so is whether there is one.
uint64_t notPrintableAscii(uint64_t word) {
  constexpr uint64_t kEachByte = 0x0101010101010101;
  constexpr uint64_t kTopBits = 0x8080808080808080;
  const uint64_t below32 = (word - 32 * kEachByte) & ~word & kTopBits;
  const uint64_t above126 = ((word + kEachByte) | word) & kTopBits;
  return below32 | above126;
}

}  // namespace

char32_t cp437ToUnicode(unsigned char byte) { return unicodeOf(byte); }

char32_t decodeUtf8(std::string_view text, size_t* pos) {
  auto byte = static_cast<unsigned char>(text[*pos]);
  int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
  if (length == 0 || *pos + static_cast<size_t>(length) > text.size()) {
    ++*pos;
    return U'\uFFFD';
  }
  char32_t value = length == 1 ? byte : byte & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    auto next = static_cast<unsigned char>(text[*pos + static_cast<size_t>(i)]);
    if ((next >> 6) != 2) {
      ++*pos;
      return U'\uFFFD';
    }
    value = (value << 6) | (next & 0x3F);
  }
  *pos += static_cast<size_t>(length);
  return value;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string cp437ToUtf8(std::string_view text) {
  std::string out;
  appendCp437AsUtf8(out, text);
  return out;
}

namespace {

// Chart lines are mostly printable ASCII, which goes eight bytes at a time, up to the first byte that is
// not. Every other character is stored as a whole word of `forms` and the end moves on by its length,
// without a branch. The block is converted on the stack and appended in one piece, so `out` grows without
// being filled first.
void appendWithForms(std::string& out, std::string_view text, const std::array<Utf8Form, 256>& forms) {
  static_assert(std::endian::native == std::endian::little);
  // A text too short for a word, as a progress mark, goes straight to `out`.
  if (text.size() < sizeof(uint64_t)) {
    for (char c : text) {
      const Utf8Form& form = forms[static_cast<unsigned char>(c)];
      if (form.length == 1) {
        out += static_cast<char>(form.bytes);
      } else {
        char bytes[sizeof form.bytes];
        std::memcpy(bytes, &form.bytes, sizeof bytes);
        out.append(bytes, form.length);
      }
    }
    return;
  }
  constexpr size_t kBlockCharacters = 128;
  // The last character's word may reach one byte past its 3; eight bytes are stored only where eight
  // characters are left.
  char block[3 * kBlockCharacters + 1];
  while (!text.empty()) {
    const size_t count = std::min(text.size(), kBlockCharacters);
    char* end = block;
    for (size_t i = 0; i < count;) {
      uint64_t word = 0;
      if (count - i >= sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        const uint64_t marks = notPrintableAscii(word);
        // All eight bytes are stored; the end moves on over those before the first mark.
        const size_t printable = marks == 0 ? sizeof word : static_cast<size_t>(std::countr_zero(marks)) / 8;
        std::memcpy(end, &word, sizeof word);
        end += printable;
        i += printable;
        if (printable == sizeof word) continue;
      }
      const Utf8Form& form = forms[static_cast<unsigned char>(text[i++])];
      std::memcpy(end, &form.bytes, sizeof form.bytes);
      end += form.length;
    }
    out.append(block, end);
    text.remove_prefix(count);
  }
}

// The code page 437 byte of the letter a character the code page lacks is made of, as far as Unicode
// decomposes it (È gives E); "?" for a character that is no such letter.
char decomposedByte(char32_t character) {
  while ((character = decomposedLetter(character)) != 0) {
    if (const std::optional<char> byte = cp437Of(character)) return *byte;
  }
  return '?';
}

}  // namespace

void appendCp437AsUtf8(std::string& out, std::string_view text) { appendWithForms(out, text, kUtf8Forms); }

void appendCp437AsExactUtf8(std::string& out, std::string_view text) {
  appendWithForms(out, text, kExactUtf8Forms);
}

std::string cp437ToUtf8Exactly(std::string_view text) {
  std::string out;
  appendCp437AsExactUtf8(out, text);
  return out;
}

std::string utf8ToCp437Exactly(std::string_view text) {
  std::string out;
  appendUtf8AsCp437(out, text);
  return out;
}

void appendUtf8AsCp437(std::string& out, std::string_view text) {
  const std::array<unsigned char, 0x10000>& bytes = cp437Bytes();
  for (size_t pos = 0; pos < text.size();) {
    // ASCII, most of a chart's line, goes eight bytes at a time up to the first byte that is not.
    uint64_t word = 0;
    if (text.size() - pos >= sizeof word) {
      std::memcpy(&word, text.data() + pos, sizeof word);
      const uint64_t high = word & 0x8080808080808080;
      const size_t ascii = high == 0 ? sizeof word : static_cast<size_t>(std::countr_zero(high)) / 8;
      out.append(text.data() + pos, ascii);
      pos += ascii;
      if (ascii == sizeof word) continue;
    }
    const char32_t c = decodeUtf8(text, &pos);
    const unsigned char byte = c < 0x80 ? static_cast<unsigned char>(c) : c < bytes.size() ? bytes[c] : 0;
    out += byte == 0 && c != 0 ? decomposedByte(c) : static_cast<char>(byte);
  }
}

int controlCodeOf(char32_t character) {
  if (character < 0x80) return character < 32 || character == 127 ? static_cast<int>(character) : -1;
  if (character >= 0x10000) return -1;
  const unsigned char byte = cp437Bytes()[character];
  return byte != 0 && (byte < 32 || byte == 127) ? byte : -1;
}

size_t utf8Length(std::string_view text) {
  return static_cast<size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<char> cp437Of(char32_t character) {
  if (character < 0x80) return static_cast<char>(character);
  const auto found = unicodeToCp437().find(character);
  if (found == unicodeToCp437().end()) return std::nullopt;
  return static_cast<char>(found->second);
}

namespace {

// `text` in code page 437, each character the code page lacks as "?", or when `decomposeLetters` is set as
// decomposedByte gives it.
std::string toCp437(std::string_view text, bool decomposeLetters) {
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    const char32_t character = decodeUtf8(text, &pos);
    const std::optional<char> byte = cp437Of(character);
    out += byte ? *byte : decomposeLetters ? decomposedByte(character) : '?';
  }
  return out;
}

}  // namespace

std::string utf8ToCp437(std::string_view text) { return toCp437(text, false); }

std::string utf8ToCp437Letters(std::string_view text) { return toCp437(text, true); }

}  // namespace gorven
