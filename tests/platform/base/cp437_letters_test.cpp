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
      {"Müller", "MÜLLER"}, {"Hélène", "HÉLèNE"}, {"Bäcker", "BÄCKER"}, {"Françoise", "FRANÇOISE"},
      {"Muñoz", "MUÑOZ"},   {"Åse", "ÅSE"},       {"Læsø", "LÆS?"},     {"Höß", "HÖß"},
      {"O_Neil", "O?NEIL"}, {"Ãa", "?A"},         {"äöü", "ÄÖÜ"},       {"ÜÉ½", "ÜÉ½"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp437ToUtf8(displayCapitals(utf8ToCp437(c.utf8))), c.capitals) << c.utf8;
  }
}

TEST(DisplayCapitalsTest, CharactersUpTo127AboveZMoveDown32) {
  for (int code = 0; code < 128; ++code) {
    const std::string text(1, static_cast<char>(code));
    const std::string capital(1, static_cast<char>(code > 'Z' ? code - 32 : code));
    EXPECT_EQ(displayCapitals(text), capital) << code;
  }
}

}  // namespace
}  // namespace gorven::test
