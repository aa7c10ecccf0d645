/*
 * Checks that a composed letter comes apart into the letter beneath its mark and that the two go
 * together again, and that text is raised to capitals letter by letter.
 */
#include "platform/base/latin_letters.h"

#include <gtest/gtest.h>

namespace gorven::test {
namespace {

TEST(LatinLettersTest, ComposedLettersDecomposeIntoWhatTheyAreMadeOf) {
  // One mark comes off at a time, so ǘ gives ü and not u; 0 means that nothing comes off.
  static const struct {
    char32_t composed;
    char32_t letter;
  } cases[] = {
      {U'È', U'E'}, {U'é', U'e'}, {U'Ÿ', U'Y'}, {U'ǘ', U'ü'}, {U'ő', U'o'},
      {U'E', 0},    {U'Ł', 0},    {U'ß', 0},    {U'€', 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decomposedLetter(c.composed), c.letter) << static_cast<uint32_t>(c.composed);
  }
  EXPECT_EQ(composedLetter(U'e', 0x301), U'é');
  EXPECT_EQ(composedLetter(U'ü', 0x301), U'ǘ');
  EXPECT_EQ(composedLetter(U'q', 0x301), 0u);
}

TEST(LatinLettersTest, LettersGetTheirCapitalsAndOtherCharactersStay) {
  EXPECT_EQ(latinCapitals("de_Beauharnais {x}"), "DE_BEAUHARNAIS {X}");
  EXPECT_EQ(latinCapitals("Trèves ÿ ő ł ĳ ǎ ṅ ı ſ"), "TRÈVES Ÿ Ő Ł Ĳ Ǎ Ṅ I S");
  EXPECT_EQ(latinCapitals("ÈÉß µ α ÷ 1"), "ÈÉß µ α ÷ 1");
}

}  // namespace
}  // namespace gorven::test
