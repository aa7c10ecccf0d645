#include "platform/base/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace gorven::test {
namespace {

// The UTF-8 of a text character by character, through the character conversion.
std::string utf8OfEachCharacter(std::string_view text) {
  std::string out;
  for (char c : text) appendUtf8(out, cp437ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

TEST(Cp437Test, KnownCharactersGiveTheirUtf8) {
  static const struct {
    const char* cp437;
    const char* utf8;
  } cases[] = {
      {"Abc 123", "Abc 123"}, {"M\x81ller", "Müller"}, {"\x01\x02", "☺☻"}, {"\x7f", "⌂"},
      {"\xe1", "ß"},          {"\xff", "\u00a0"},      {"\xdb\xb0", "█░"}, {"\x9e", "₧"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp437ToUtf8(c.cp437), c.utf8) << c.utf8;
  EXPECT_EQ(cp437ToUtf8(std::string(1, '\0')), " ");
}

TEST(Cp437Test, EveryByteConvertsAsItsCharacterDoes) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(cp437ToUtf8(text), utf8OfEachCharacter(text)) << byte;
    // The graphic forms of the control codes are shown only; every other character reads back.
    if (byte >= 32 && byte != 127) {
      EXPECT_EQ(utf8ToCp437(cp437ToUtf8(text)), text) << byte;
    }
  }
}

// Back to a code page 437 device a chart's text is what it was, control codes and all, but code 0, which
// shows as a blank; a character the code page lacks is "?", as an invalid byte is.
TEST(Cp437Test, TheCodePageFormOfAChartsTextIsTheTextItWasMadeOf) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string text = "ab" + std::string(1, static_cast<char>(byte)) + "cdefghijk";
    std::string back = "before";
    appendUtf8AsCp437(back, cp437ToUtf8(text));
    EXPECT_EQ(back, "before" + text) << byte;
  }
  static const struct {
    const char* utf8;
    const char* cp437;
  } cases[] = {{" ", " "}, {"\u0141\u00e9", "?\x82"}, {"\xff", "?"}, {"\u03b2", "\xe1"}, {"", ""}};
  for (const auto& c : cases) {
    std::string out;
    appendUtf8AsCp437(out, c.utf8);
    EXPECT_EQ(out, c.cp437) << c.utf8;
  }
}

// The exact form keeps code 0 too: every byte comes back.
TEST(Cp437Test, EveryByteComesBackFromItsExactForm) {
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  const std::string exact = cp437ToUtf8Exactly(every);
  EXPECT_EQ(exact, std::string(1, '\0') + cp437ToUtf8(every).substr(1));
  EXPECT_EQ(utf8ToCp437Exactly(exact), every);
}

TEST(Cp437Test, ControlCodesAreKnownByTheirGraphicForms) {
  static const struct {
    char32_t character;
    int code;
  } cases[] = {{U'\f', 12},    {U'\u2640', 12}, {U'\u25d9', 10}, {U'\u263a', 1},  {U'\u2302', 127},
               {U'\x7f', 127}, {U' ', -1},      {U'A', -1},      {U'\u00e9', -1}, {U'\u0141', -1}};
  for (const auto& c : cases) EXPECT_EQ(controlCodeOf(c.character), c.code) << c.code;
  EXPECT_EQ(utf8Length("M\u00fcller \u2640"), 8u);
}

// A typed name keeps every letter the code page holds; one it lacks becomes the letter it is made of, as
// far as needed; a letter made of none, and every other character the code page lacks, is "?".
TEST(Cp437Test, TypedLettersTheCodePageLacksBecomeTheLettersTheyAreMadeOf) {
  static const struct {
    const char* utf8;
    const char* lettersUtf8;  // utf8ToCp437Letters, shown in UTF-8
    const char* plainUtf8;    // utf8ToCp437, shown in UTF-8
  } cases[] = {
      {"ADÈLE", "ADELE", "AD?LE"},
      {"Adèle", "Adèle", "Adèle"},
      {"ÏŸÂÔ", "IYAO", "????"},
      {"Łódź Ő", "?ódz O", "?ód? ?"},
      {"ǘ", "ü", "?"},
      {"€ ✓", "? ?", "? ?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp437ToUtf8(utf8ToCp437Letters(c.utf8)), c.lettersUtf8) << c.utf8;
    EXPECT_EQ(cp437ToUtf8(utf8ToCp437(c.utf8)), c.plainUtf8) << c.utf8;
  }
}

TEST(Cp437Test, LongTextsConvertWholeAndAppendBehindWhatIsThere) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += static_cast<char>((i * 37) % 256);
  const std::string expected = utf8OfEachCharacter(text);
  EXPECT_EQ(cp437ToUtf8(text), expected);
  std::string out = "before";
  appendCp437AsUtf8(out, text);
  EXPECT_EQ(out, "before" + expected);
  appendCp437AsUtf8(out, "");
  EXPECT_EQ(out, "before" + expected);
}

// ASCII goes eight bytes at a time, and a text shorter than eight goes byte by byte: every kind of byte at
// every place of texts of every length around eight.
TEST(Cp437Test, ACharacterBeyondPrintableAsciiConvertsWhereverItStands) {
  for (const int byte : {0, 1, 31, 32, 65, 126, 127, 128, 129, 160, 200, 255}) {
    for (size_t length = 1; length <= 20; ++length) {
      for (size_t place = 0; place < length; ++place) {
        std::string text(length, 'a');
        text[place] = static_cast<char>(byte);
        EXPECT_EQ(cp437ToUtf8(text), utf8OfEachCharacter(text))
            << byte << " at " << place << " of " << length;
      }
    }
  }
}

}  // namespace
}  // namespace gorven::test
