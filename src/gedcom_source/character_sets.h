#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gorven {

// The character sets a GEDCOM file is written in, as far as GORVEN reads them.
enum class CharacterSet {
  kUtf8,
  kUtf16LittleEndian,
  kUtf16BigEndian,
  kAnsel,
  kAscii,
  kWindows1252,  // ANSI, as Windows programs wrote GEDCOM
  kCodePage437,  // IBMPC, as DOS programs wrote it
};

// The character set the header's CHAR value names ("UTF-8", "ANSEL", "ANSI", "IBMPC", ... in any letter
// case); none for a name GORVEN does not know.
std::optional<CharacterSet> characterSetNamed(std::string_view name);

// A file's text in UTF-8, and how it was read.
struct DecodedText {
  // The text: the file's own bytes where they are UTF-8 already (they must outlive it), the converted
  // text otherwise.
  std::string_view utf8() const { return converted ? std::string_view(*converted) : original; }

  std::string_view original;
  std::unique_ptr<std::string> converted;  // none where the bytes are UTF-8 already
  CharacterSet set = CharacterSet::kUtf8;
  // The CHAR value of the header, as far as it could be read before the text was decoded; empty when the
  // file has none (GEDCOM 7.0 files have none: they are UTF-8).
  std::string declared;
};

// Reads `bytes`, a whole GEDCOM file, into UTF-8: UTF-8 or UTF-16 by a byte order mark (which is left
// out) or by the shape of UTF-16 ("0 HEAD" with a zero byte beside each letter), otherwise by the CHAR
// line of the header. UTF-8, ASCII and a character set of no known name are read as UTF-8, each byte that
// is not part of valid UTF-8 taken as Windows-1252: such files are mostly Windows files named wrongly.
// Lines end as they ended; a DOS end-of-file mark (Ctrl-Z) at the very end is left out. The text may be a
// view of `bytes`.
DecodedText decodeGedcomText(std::string_view bytes);

}  // namespace gorven
