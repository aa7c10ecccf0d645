/*
 * Shows one individual as a candidate and turns the keys pressed into an answer for the search.
 * After a no, a typed RIN has nothing further to offer, while a name search asks a second question
 * on the same row.
 */
#include "select/candidate.h"

#include "db/dates.h"
#include "db/names.h"
#include "db/number_text.h"
#include "select/selection_screen.h"
#include "ui/prompts.h"

namespace gorven {

namespace {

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
  // The first question began at column 16 and this one begins at 24, so without the blanks the
  // start of the old text would stay in front.
  blankMessageRow(console, 15);
  console.moveTo(kQuestionRow, 24);
  printKeyedQuestion(console, {"<", "C", ">ontinue or <", "Q", ">uit ?"});
  if (waitForChoice(console, "CcQq") == 2) return false;
  // The question runs over columns 24 to 45 and the searching text only over 30 to 44, so its ends
  // would remain visible.
  blankMessageRow(console, 15);
  showSearching(console);
  return true;
}

}  // namespace

CandidateTexts candidateTexts(const Database& db, const IndividualRecord& person) {
  std::string name = displayCapitals(candidateName(db, person.surnameLink)) + ", " +
                     candidateName(db, person.givenName1Link) + " " +
                     candidateName(db, person.givenName2Link);
  return CandidateTexts{std::move(name), formatDate(person.birthDate)};
}

CandidateAnswer offerCandidate(Console& console, const Database& db, Rin rin, const IndividualRecord& person,
                               SearchPath path) {
  showCandidate(console, rin, candidateTexts(db, person));
  // The key set lists N before Y, so a no is choice 1.
  constexpr int kYes = 2;
  if (waitForChoice(console, "NnYy") == kYes) return CandidateAnswer::kAccepted;
  if (path == SearchPath::kByRin) return CandidateAnswer::kSearchAgain;
  return askContinue(console) ? CandidateAnswer::kContinue : CandidateAnswer::kSearchAgain;
}

}  // namespace gorven
