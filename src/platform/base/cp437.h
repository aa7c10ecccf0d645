#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gorven {

// Database texts are single-byte code page 437; the terminal, the transcript and chart files are UTF-8.

// The Unicode character of a code page 437 byte. Bytes below 32 and 127 are shown by their graphic forms
// (for instance 1 as a smiling face), as the old console showed them.
char32_t cp437ToUnicode(unsigned char byte);
std::string cp437ToUtf8(std::string_view text);
// Appends the UTF-8 form of `text` to `out`: the conversion of the hot paths, with no text of its own.
void appendCp437AsUtf8(std::string& out, std::string_view text);
// Characters without a code page 437 form become "?"; invalid UTF-8 bytes too.
std::string utf8ToCp437(std::string_view text);
// The same, but a letter the code page lacks becomes the letter it is made of, by Unicode's decomposition,
// as far as needed for one the code page holds: È becomes E, ǘ ü. The form in which typed names are sought.
std::string utf8ToCp437Letters(std::string_view text);
// Appends the code page 437 form of the UTF-8 `text` to `out`, as a text goes to a code page 437 device
// (the console, the printer): the inverse of appendCp437AsUtf8, under which the graphic forms of the
// control codes become those codes again (the text of a damaged name holds them). A letter without a code
// page 437 form becomes the letter it is made of, as far as Unicode decomposes it (È as E); any other
// character without one becomes "?", and so does an invalid UTF-8 byte.
void appendUtf8AsCp437(std::string& out, std::string_view text);
std::string utf8ToCp437Exactly(std::string_view text);
// The exact UTF-8 form of `text`, appended to `out`: as appendCp437AsUtf8, but NUL stays NUL, so that
// appendUtf8AsCp437 gives back every byte. The texts of a database's family store are in this form.
void appendCp437AsExactUtf8(std::string& out, std::string_view text);
std::string cp437ToUtf8Exactly(std::string_view text);
// The control code (0 to 31, or 127) that `character` is, or shows as its graphic form (U+2640 for the
// form feed, 12); -1 for any other character. The blank that shows code 0 is a blank.
int controlCodeOf(char32_t character);
// The number of characters of the UTF-8 `text`: its bytes that do not go on a character begun before.
size_t utf8Length(std::string_view text);
// The code page 437 byte of `character`; none where the code page lacks it.
std::optional<char> cp437Of(char32_t character);
// Appends the UTF-8 form of one character.
void appendUtf8(std::string& out, char32_t character);
// Decodes the UTF-8 character at `text[*pos]` and moves *pos past it; an invalid byte gives U+FFFD.
// REQUIRES: *pos < text.size().
char32_t decodeUtf8(std::string_view text, size_t* pos);

}  // namespace gorven
