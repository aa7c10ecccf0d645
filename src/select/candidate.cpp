/*
 * Shows one person the search has found and turns the user's keys into a CandidateAnswer.
 * offerCandidate reads the texts from the store, draws them on a cleared screen and waits for yes
 * or no. Choices count key pairs from 1, so Y in "NnYy" and Q in "CcQq" are both 2.
 */
#include "select/candidate.h"

#include "platform/base/cp437.h"
#include "platform/base/cp437_letters.h"
#include "platform/base/number_to_text.h"
#include "select/selection_screen.h"
#include "ui/prompts.h"

namespace gorven {

namespace {

// Must equal kMessageRow of the selection screen, or blankMessageRow would not wipe this question.
constexpr int kQuestionRow = 10;

void showCandidate(Console& console, Rin rin, const CandidateTexts& texts) {
  console.clear();
  console.moveTo(4, 10);
  console.setColour(kBright);
  console.print("RIN " + plainNumber(rin.value()));
  printAt(console, 25, texts.name);
  console.endLine();
  console.setColour(kNormal);
  printAt(console, 25, texts.birth);
  console.endLine();
  console.moveTo(kQuestionRow, 16);
  printKeyedQuestion(console, {"Is this the individual you want [", "Y", "/N] ? "});
  console.endLine();
}

bool askContinue(Console& console) {
  // 40 blanks from column 15 reach column 54, where the question mark of the question begun at
  // column 16 stands.
  blankMessageRow(console, 15);
  console.moveTo(kQuestionRow, 24);
  printKeyedQuestion(console, {"<", "C", ">ontinue or <", "Q", ">uit ?"});
  if (waitForChoice(console, "CcQq") == 2) return false;
  blankMessageRow(console, 15);
  showSearching(console);
  return true;
}

}  // namespace

CandidateTexts candidateTexts(const FamilyStore& store, Rin rin) {
  const Person person = store.person(rin, TextUse::kCandidate);
  std::string name = displayCapitals(utf8ToCp437Exactly(person.surname)) + ", " +
                     utf8ToCp437Exactly(person.givenName1) + " " + utf8ToCp437Exactly(person.givenName2);
  return CandidateTexts{std::move(name), utf8ToCp437Exactly(dateText(person.birth.date))};
}

CandidateAnswer offerCandidate(Console& console, const FamilyStore& store, Rin rin, SearchPath path) {
  showCandidate(console, rin, candidateTexts(store, rin));
  constexpr int kYes = 2;
  if (waitForChoice(console, "NnYy") == kYes) return CandidateAnswer::kAccepted;
  // A typed RIN has no scan to go on with, so a no leads straight to a new search.
  if (path == SearchPath::kByRin) return CandidateAnswer::kSearchAgain;
  return askContinue(console) ? CandidateAnswer::kContinue : CandidateAnswer::kSearchAgain;
}

}  // namespace gorven
