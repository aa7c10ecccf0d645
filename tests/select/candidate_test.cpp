#include "select/candidate.h"

#include <gtest/gtest.h>

#include "db/paf_store.h"
#include "tests/select/search_family.h"

namespace gorven::test {
namespace {

TEST(CandidateTest, TextsComeFromTheCandidatesOwnRecord) {
  static const struct {
    int rin;
    const char* name;
    const char* birth;
  } cases[] = {
      {2, "ASHDOWN, Tobias Lee", " 2 Mar 1848"},
      {6, "ASHDOWN,  ", ""},        // no given names: the comma and two blanks
      {7, ", John ", ""},           // no surname
      {9, "VAN DORN, Otto ", ""},   // a surname in small letters in capitals, given names as stored
      {10, "3RD DRAY, Paul ", ""},  // a surname beginning with a digit is shown
      {5, "M\x9aLLER, J\x94rg ", " Abt  1901"},
      {3, "KELL, Ines Smith", " Jul 1852"},
      {13, ",  ", ""},  // beyond the file: all zeros
  };
  SelectionScenario s(kSearchFamily);
  const PafStore store(s.openData());
  for (const auto& c : cases) {
    const CandidateTexts texts = candidateTexts(store, Rin(static_cast<float>(c.rin)));
    EXPECT_EQ(texts.name, c.name) << c.rin;
    EXPECT_EQ(texts.birth, c.birth) << c.rin;
  }
}

TEST(CandidateTest, OnlyYesAndNoAnswerAndNoAfterANameAsksContinueOrQuit) {
  static const struct {
    SearchPath path;
    const char* keys;
    CandidateAnswer answer;
  } cases[] = {
      {SearchPath::kByRin, "1 zY", CandidateAnswer::kAccepted},
      {SearchPath::kByName, "y", CandidateAnswer::kAccepted},
      {SearchPath::kByRin, "n", CandidateAnswer::kSearchAgain},
      {SearchPath::kByName, "nxC", CandidateAnswer::kContinue},
      {SearchPath::kByName, "Nq", CandidateAnswer::kSearchAgain},
  };
  for (const auto& c : cases) {
    SelectionScenario s(kSearchFamily);
    const PafStore store(s.openData());
    s.console.press(c.keys);
    EXPECT_EQ(offerCandidate(s.console, store, Rin(1), c.path), c.answer) << c.keys;
    EXPECT_TRUE(s.console.scriptDone()) << c.keys;
  }
}

}  // namespace
}  // namespace gorven::test
