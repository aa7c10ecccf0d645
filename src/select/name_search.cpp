#include "select/name_search.h"

#include <string>

#include "platform/base/cp437.h"
#include "platform/base/cp437_letters.h"
#include "select/candidate.h"
#include "select/selection_screen.h"

namespace gorven {

namespace {

// Only the given name's first letter is made a capital, the display capital, so that a typed ü shows as Ü
// and not as the character 32 codes below it.
std::string shownGivenName(std::string_view givenName) {
  std::string shown(givenName);
  if (!shown.empty()) shown = displayCapitals(shown.substr(0, 1)) + shown.substr(1);
  return shown;
}

}  // namespace

NameQuery nameQueryOf(std::string_view surname, std::string_view givenName) {
  NameQuery query;
  query.surname = cp437ToUtf8Exactly(surname);
  query.givenName = cp437ToUtf8Exactly(givenName);
  return query;
}

std::optional<Rin> searchByName(Console& console, const FamilyStore& store, std::string_view surname,
                                std::string_view givenName) {
  if (const std::unique_ptr<NameBearers> bearers = store.findBearers(nameQueryOf(surname, givenName))) {
    showSearching(console);
    std::optional<Rin> accepted;
    bool quit = false;
    bearers->forEach([&](Rin rin) {
      const CandidateAnswer answer = offerCandidate(console, store, rin, SearchPath::kByName);
      if (answer == CandidateAnswer::kAccepted) accepted = rin;
      quit = answer == CandidateAnswer::kSearchAgain;
      return answer == CandidateAnswer::kContinue;
    });
    if (accepted || quit) return accepted;
  }
  showNotFound(console, displayCapitals(surname), shownGivenName(givenName));
  return std::nullopt;
}

}  // namespace gorven
