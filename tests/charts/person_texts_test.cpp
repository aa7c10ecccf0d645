/*
 * Checks how stored names and places become chart text, each helper through a table of stored
 * values and the exact text expected. The name helpers differ in how they treat blanks, commas and
 * empty parts, and the two place helpers differ when the first piece is missing.
 */
#include "charts/person_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace gorven::test {
namespace {

// Underscores replace an empty text, a single blank, and a text that begins with "UNKNOWN" after
// at most one blank, whatever follows. The comparison comes before the upper-casing, so "Unknown"
// is shown as "UNKNOWN", and two leading blanks escape the rule.
TEST(PersonTextsTest, SurnameTextFollowsTheUnknownRuleExactly) {
  static const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"", "________"},           {" ", "________"},
      {"UNKNOWN", "________"},    {"UNKNOWNS", "________"},
      {" UNKNOWN", "________"},   {" UNKNOWNISH", "________"},
      {"Unknown", "UNKNOWN"},     {"smith", "SMITH"},
      {"UNKNOW", "UNKNOW"},       {"  ", "  "},
      {"  UNKNOWN", "  UNKNOWN"}, {"m\x81ller", "MÜLLER"},  // code page 437 in, UTF-8 out
      {"van Dyke", "VAN DYKE"},   {"de_Beauharnais", "DE_BEAUHARNAIS"},
      {"Tr\x8Aves", "TRÈVES"},    {"O'Neil {x}", "O'NEIL {X}"},
  };
  for (const auto& c : cases) EXPECT_EQ(surnameText(c.stored), c.shown) << "[" << c.stored << "]";
}

TEST(PersonTextsTest, DescentGivenNameLosesItsLeadingCommasAndBlanks) {
  static const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"", ""},    {"Anna", "Anna"},     {"  Anna", "Anna"}, {", ,Anna Lee", "Anna Lee"},
      {",, ", ""}, {"Anna, ", "Anna, "},
  };
  // Only the front is stripped, in any mix of commas and blanks; the tail of "Anna, " stays.
  for (const auto& c : cases) EXPECT_EQ(descentGivenName(c.stored), c.shown) << "[" << c.stored << "]";
}

TEST(PersonTextsTest, AhnentafelGivenNamesJoinTheirPartsByTheRule) {
  static const struct {
    const char* given1;
    const char* given2;
    const char* first;
    const char* second;
  } cases[] = {
      {"Given1", "Given2", ", Given1", " Given2"},
      {"Given1", "", ", Given1", ""},
      {"", "Given2", "", ", Given2"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    std::string first = "SURNAME";
    appendGivenNameG1(first, c.given1);
    EXPECT_EQ(first, "SURNAME" + std::string(c.first)) << c.given1 << "|" << c.given2;
    // Starts again from the bare surname, so the table's second column is what this helper adds by
    // itself. It needs `given1` only to choose the separator: a blank after a first name, a comma
    // and a blank when there is none.
    std::string second = "SURNAME";
    appendGivenNameG2(second, c.given1, c.given2);
    EXPECT_EQ(second, "SURNAME" + std::string(c.second)) << c.given1 << "|" << c.given2;
  }
}

TEST(PersonTextsTest, PlaceTextJoinsEveryLaterPieceThatIsThere) {
  static const struct {
    const char* p1;
    const char* p2;
    const char* p3;
    const char* text;
  } cases[] = {
      {"Place1", "Place2", "Place3", "Place1, Place2, Place3"},
      {"Place1", "", "Place3", "Place1, Place3"},
      {"", "Place2", "", ", Place2"},
      {"", "", "Place3", ", Place3"},
      {"Place1", "", "", "Place1"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    // Old content shows that the helper replaces the text and does not append to it.
    std::string text = "an earlier place, Longer than any";
    placeText(c.p1, c.p2, c.p3, text);
    EXPECT_EQ(text, c.text) << c.text;
  }
}

// Unlike `placeText`, a missing first piece leaves no leading comma: "Place2" and "Place3" give
// "Place2, Place3".
TEST(PersonTextsTest, MarriagePlaceTextDropsTheThirdPieceStandingAlone) {
  static const struct {
    const char* m1;
    const char* m2;
    const char* m3;
    const char* text;
  } cases[] = {
      {"Place1", "Place2", "Place3", "Place1, Place2, Place3"},
      {"", "", "Place3", ""},
      {"", "Place2", "Place3", "Place2, Place3"},
      {"", "Place2", "", "Place2"},
      {"Place1", "", "Place3", "Place1, Place3"},
      {"Place1", "Place2", "", "Place1, Place2"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(marriagePlaceText(c.m1, c.m2, c.m3), c.text) << c.text;
}

}  // namespace
}  // namespace gorven::test
