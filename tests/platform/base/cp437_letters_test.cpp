#include "platform/base/cp437_letters.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/cp437.h"

namespace gorven::test {
namespace {

TEST(DisplayCapitalsTest, CodePageLettersGetTheirCapitalsAndOtherHighCharactersStay) {
  static const struct {
    std::string utf8;
    std::string capitals;
  } cases[] = {
      {"Müller", "MÜLLER"},
      {"Hélène", "HÉLENE"},  // è has no capital in the code page: its plain one
      {"Bäcker", "BÄCKER"},
      {"Françoise", "FRANÇOISE"},
      {"Muñoz", "MUÑOZ"},
      {"Åse", "ÅSE"},
      {"Læsø", "LÆS?"},
      {"Höß", "HÖß"},
      {"O_Neil", "O_NEIL"},
      {"de_Beauharnais {x}", "DE_BEAUHARNAIS {X}"},
      {"Rotrude de Trèves", "ROTRUDE DE TREVES"},
      {"àâêîôûÿáíóú", "AAEIOUYAIOU"},
      {"Ãa", "?A"},
      {"äöü", "ÄÖÜ"},
      {"ÜÉ½αΣ", "ÜÉ½αΣ"},  // the Greek signs are no letters
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp437ToUtf8(displayCapitals(utf8ToCp437(c.utf8))), c.capitals) << c.utf8;
  }
}

// Unlike the keys of the name tree, in which every character above "Z" moves 32 codes down, so that "_"
// becomes "?".
TEST(DisplayCapitalsTest, OfTheCharactersUpTo127OnlyTheSmallLettersMove) {
  for (int code = 0; code < 128; ++code) {
    const std::string text(1, static_cast<char>(code));
    const bool small = code >= 'a' && code <= 'z';
    EXPECT_EQ(displayCapitals(text), std::string(1, static_cast<char>(small ? code - 32 : code))) << code;
  }
}

}  // namespace
}  // namespace gorven::test
