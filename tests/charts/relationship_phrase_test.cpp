/*
 * Checks the sentence that tells how the ancestor is related to the descendant, first its middle
 * words alone, then joined with both names.
 */
#include "charts/relationship_phrase.h"

#include <gtest/gtest.h>

namespace gorven::test {
namespace {

// k counts the people on the line with both ends included, so 2 is a parent. From 5 on the number
// shown is k - 3: 13 gives 10. Only capital M and F give words, and k = 1 gives none.
TEST(RelationshipPhraseTest, WordsFollowThePlaceOnTheLineAndTheAncestorsSex) {
  static const struct {
    int k;
    char sex;
    const char* words;
  } cases[] = {
      {2, 'M', "father of "},
      {2, 'F', "mother of "},
      {3, 'M', "grandfather of "},
      {3, 'F', "grandmother of "},
      {4, 'M', "greatgrandfather of "},
      {4, 'F', "greatgrandmother of "},
      {5, 'M', " 2 ggrandfather of "},
      {5, 'F', " 2 ggrandmother of "},
      {13, 'F', " 10 ggrandmother of "},
      {53, 'M', " 50 ggrandfather of "},
      {3, 'X', ""},
      {3, 'm', ""},
      {3, '\0', ""},
      {13, ' ', ""},
      {1, 'F', ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(relationshipWords(c.k, c.sex), c.words) << c.k << " [" << c.sex << "]";
}

TEST(RelationshipPhraseTest, PhraseJoinsTheNamesAndTheWordsWithNothingBetween) {
  // The two blanks after "the" are right: counted words bring a leading blank of their own.
  EXPECT_EQ(relationshipPhrase("Ada  ASHDOWN", 'F', 13, "Bo Lee KELL"),
            "Ada  ASHDOWN is the  10 ggrandmother of Bo Lee KELL");
  EXPECT_EQ(relationshipPhrase("Ada  ASHDOWN", 'F', 3, "Bo Lee KELL"),
            "Ada  ASHDOWN is the grandmother of Bo Lee KELL");
  // An ancestor who is neither M nor F gets no words.
  EXPECT_EQ(relationshipPhrase("Ada  ASHDOWN", '?', 3, "Bo Lee KELL"), "Ada  ASHDOWN is the Bo Lee KELL");
}

}  // namespace
}  // namespace gorven::test
