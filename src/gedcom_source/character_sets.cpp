#include "gedcom_source/character_sets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "gedcom_source/ansel.h"
#include "platform/base/cp437.h"

namespace gorven {
namespace {

struct NamedSet {
  std::string_view name;
  CharacterSet set;
};

// The names programs write in the CHAR line, compared in capitals. UNICODE is UTF-16 by the standard;
// a file that says so without looking like UTF-16 is read as UTF-8.
constexpr std::array<NamedSet, 15> kNames = {{
    {"UTF-8", CharacterSet::kUtf8},
    {"UTF8", CharacterSet::kUtf8},
    {"UNICODE", CharacterSet::kUtf8},
    {"ANSEL", CharacterSet::kAnsel},
    {"ASCII", CharacterSet::kAscii},
    {"ANSI", CharacterSet::kWindows1252},
    {"WINDOWS", CharacterSet::kWindows1252},
    {"IBM WINDOWS", CharacterSet::kWindows1252},
    {"CP1252", CharacterSet::kWindows1252},
    {"WINDOWS-1252", CharacterSet::kWindows1252},
    {"ISO-8859-1", CharacterSet::kWindows1252},
    {"LATIN1", CharacterSet::kWindows1252},
    {"IBMPC", CharacterSet::kCodePage437},
    {"IBM PC", CharacterSet::kCodePage437},
    {"CP437", CharacterSet::kCodePage437},
}};

// Windows-1252's characters of bytes 0x80 to 0x9F; the bytes it leaves undefined are taken as Latin-1
// takes them. Bytes from 0xA0 on are Latin-1's, the Unicode characters of the same numbers.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
    0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

char32_t windows1252Character(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
}

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The length of the valid UTF-8 sequence at `text[pos]`, 0 when there is none (a stray continuation
// byte, a cut sequence, an overlong form, a surrogate, a value beyond U+10FFFF).
size_t validSequenceLength(std::string_view text, size_t pos) {
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) return 1;
  const size_t length = byte >= 0xC2 && byte <= 0xDF   ? 2
                        : byte >= 0xE0 && byte <= 0xEF ? 3
                        : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                       : 0;
  if (length == 0 || pos + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 0;
  }
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  if (byte == 0xE0 && second < 0xA0) return 0;
  if (byte == 0xED && second >= 0xA0) return 0;
  if (byte == 0xF0 && second < 0x90) return 0;
  if (byte == 0xF4 && second >= 0x90) return 0;
  return length;
}

// Whether every byte of `bytes` is part of valid UTF-8; ASCII, most of any file, goes eight bytes at a time.
bool isValidUtf8(std::string_view bytes) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    if (pos + 8 <= bytes.size()) {
      uint64_t word = 0;
      std::memcpy(&word, bytes.data() + pos, 8);
      if ((word & 0x8080808080808080) == 0) {
        pos += 8;
        continue;
      }
    }
    const size_t length = validSequenceLength(bytes, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string utf8OrWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  size_t valid = 0;  // the start of the run of valid bytes not yet appended
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t length = validSequenceLength(bytes, pos);
    if (length > 0) {
      pos += length;
      continue;
    }
    out.append(bytes.substr(valid, pos - valid));
    appendUtf8(out, windows1252Character(static_cast<unsigned char>(bytes[pos++])));
    valid = pos;
  }
  out.append(bytes.substr(valid));
  return out;
}

std::string windows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) appendUtf8(out, windows1252Character(static_cast<unsigned char>(c)));
  return out;
}

// Code page 437 above 127 only: the control codes are line ends and tabs here, not the console's glyphs.
std::string codePage437(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    appendUtf8(out, byte < 0x80 ? byte : cp437ToUnicode(byte));
  }
  return out;
}

std::string utf16(std::string_view bytes, bool littleEndian) {
  std::string out;
  out.reserve(bytes.size() / 2);
  auto unit = [&](size_t pos) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[pos]);
    const auto b = static_cast<unsigned char>(bytes[pos + 1]);
    return littleEndian ? a | (b << 8) : (a << 8) | b;
  };
  for (size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
    char32_t c = unit(pos);
    if (c >= 0xD800 && c <= 0xDBFF && pos + 3 < bytes.size()) {
      const char32_t low = unit(pos + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        pos += 2;
      }
    }
    appendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? U'\uFFFD' : c);
  }
  if (bytes.size() % 2 != 0) appendUtf8(out, U'\uFFFD');
  return out;
}

bool looksLikeUtf16(std::string_view bytes, bool littleEndian) {
  if (bytes.size() < 4) return false;
  const size_t zero = littleEndian ? 1 : 0;
  return bytes[zero] == '\0' && bytes[zero + 2] == '\0' && bytes[1 - zero] != '\0';
}

// The value of the header's "1 CHAR" line, read from the ASCII bytes of the lines before the first record
// after the header; empty when there is none.
std::string declaredCharacterSet(std::string_view bytes) {
  size_t pos = 0;
  bool first = true;
  while (pos < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    line.remove_prefix(start);
    if (line.starts_with("0") && !first) break;
    first = false;
    const std::string upper = upperAscii(line.substr(0, std::min<size_t>(line.size(), 7)));
    if (!upper.starts_with("1 CHAR")) continue;
    std::string_view value = line.substr(std::min<size_t>(line.size(), 6));
    const size_t from = value.find_first_not_of(" \t");
    if (from == std::string_view::npos) return "";
    value.remove_prefix(from);
    return std::string(value.substr(0, value.find_last_not_of(" \t") + 1));
  }
  return "";
}

std::string_view withoutEndOfFileMark(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.remove_suffix(1);
  return bytes;
}

std::string decodedAs(CharacterSet set, std::string_view bytes) {
  switch (set) {
    case CharacterSet::kAnsel: {
      std::string out;
      out.reserve(bytes.size());
      appendAnselAsUtf8(out, bytes);
      return out;
    }
    case CharacterSet::kWindows1252:
      return windows1252(bytes);
    case CharacterSet::kCodePage437:
      return codePage437(bytes);
    case CharacterSet::kUtf16LittleEndian:
      return utf16(bytes, true);
    case CharacterSet::kUtf16BigEndian:
      return utf16(bytes, false);
    case CharacterSet::kUtf8:
    case CharacterSet::kAscii:
      break;
  }
  return utf8OrWindows1252(bytes);
}

// The text of `bytes` in `set`: the bytes themselves where they are UTF-8 already.
void decodeInto(CharacterSet set, std::string_view bytes, DecodedText& text) {
  text.set = set;
  const bool utf8 = set == CharacterSet::kUtf8 || set == CharacterSet::kAscii;
  if (utf8 && isValidUtf8(bytes)) {
    text.original = bytes;
    return;
  }
  text.converted = std::make_unique<std::string>(decodedAs(set, bytes));
}

}  // namespace

std::optional<CharacterSet> characterSetNamed(std::string_view name) {
  const std::string upper = upperAscii(name);
  for (const NamedSet& named : kNames) {
    if (named.name == upper) return named.set;
  }
  return std::nullopt;
}

DecodedText decodeGedcomText(std::string_view bytes) {
  DecodedText text;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    text.declared = declaredCharacterSet(bytes.substr(3));
    decodeInto(CharacterSet::kUtf8, withoutEndOfFileMark(bytes.substr(3)), text);
    return text;
  }
  const bool bomLittle = bytes.starts_with("\xFF\xFE");
  const bool bomBig = bytes.starts_with("\xFE\xFF");
  if (bomLittle || bomBig || looksLikeUtf16(bytes, true) || looksLikeUtf16(bytes, false)) {
    const bool little = bomLittle || (!bomBig && looksLikeUtf16(bytes, true));
    decodeInto(little ? CharacterSet::kUtf16LittleEndian : CharacterSet::kUtf16BigEndian,
               bomLittle || bomBig ? bytes.substr(2) : bytes, text);
    text.declared = declaredCharacterSet(text.utf8());
    return text;
  }
  text.declared = declaredCharacterSet(bytes);
  decodeInto(characterSetNamed(text.declared).value_or(CharacterSet::kUtf8), withoutEndOfFileMark(bytes),
             text);
  return text;
}

}  // namespace gorven
