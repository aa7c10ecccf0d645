#include "select/name_search.h"

#include <algorithm>
#include <cstdint>

#include "select/candidate.h"
#include "select/selection_screen.h"

namespace gorven {

namespace {

bool isAmong(int link, const std::optional<std::vector<int>>& matches) {
  return !matches || std::ranges::binary_search(*matches, link);
}

bool bearsNames(const IndividualRecord& person, const NameLinks& links) {
  return std::ranges::binary_search(links.surnames, person.surnameLink) &&
         isAmong(person.givenName1Link, links.givenNames) &&
         isAmong(person.givenName2Link, links.secondGivenNames);
}

// The record the name tree holds for `key`; only when it holds none, every record whose text folds to
// `folded`, so that a name typed in capitals with accents (HÜBENTHAL) finds the stored Hübenthal, whose
// tree key the code page's capitals do not give. A beginning is sought among all records.
std::vector<int> findMatches(const Database& db, std::string_view key, std::string_view folded,
                             NameMatch match) {
  if (match == NameMatch::kPrefix) return findFoldedName(db, folded, NameMatch::kPrefix);
  if (std::optional<int> link = findName(db, key)) return {*link};
  return findFoldedName(db, folded);
}

}  // namespace

NameQuery nameQueryOf(std::string_view surname, std::string_view givenName) {
  // Only the given name's first letter is made a capital, the display capital, so that a typed ü shows
  // as Ü and not as the character 32 codes below it.
  std::string shownGivenName(givenName);
  if (!shownGivenName.empty()) {
    shownGivenName = displayCapitals(shownGivenName.substr(0, 1)) + shownGivenName.substr(1);
  }
  NameQuery query;
  query.surnameKey = upperName(surname);
  query.givenNameKey = upperName(givenName);
  query.foldedSurname = foldedName(surname);
  query.foldedGivenName = foldedName(givenName);
  query.shownSurname = displayCapitals(surname);
  query.shownGivenName = shownGivenName;
  return query;
}

std::optional<NameLinks> findNameLinks(const Database& db, const NameQuery& query) {
  NameLinks links{findMatches(db, query.surnameKey, query.foldedSurname, query.surnameMatch), std::nullopt,
                  std::nullopt};
  if (links.surnames.empty()) return std::nullopt;
  if (!query.shownGivenName.empty()) {
    links.givenNames = findMatches(db, query.givenNameKey, query.foldedGivenName, query.givenNameMatch);
    if (links.givenNames->empty()) return std::nullopt;
  }
  if (!query.foldedSecondGivenName.empty()) {
    links.secondGivenNames = findFoldedName(db, query.foldedSecondGivenName);
    if (links.secondGivenNames->empty()) return std::nullopt;
  }
  return links;
}

void forEachBearer(const Database& db, const NameLinks& links, double highestRin,
                   const std::function<bool(Rin rin, const IndividualRecord& person)>& visit) {
  // Records beyond the end of indiv2.dat never bear a name, however large the header's highest RIN is.
  const uint64_t last = lastStoredRin(db, highestRin);
  for (uint64_t r = 1; r <= last; ++r) {
    const Rin rin(static_cast<float>(r));
    const IndividualRecord person = readIndividual(db, rin);
    if (bearsNames(person, links) && !visit(rin, person)) return;
  }
}

std::optional<Rin> searchByName(Console& console, const Database& db, const NameQuery& query,
                                double highestRin) {
  if (std::optional<NameLinks> links = findNameLinks(db, query)) {
    showSearching(console);
    std::optional<Rin> accepted;
    bool quit = false;
    forEachBearer(db, *links, highestRin, [&](Rin rin, const IndividualRecord& person) {
      const CandidateAnswer answer = offerCandidate(console, db, rin, person, SearchPath::kByName);
      if (answer == CandidateAnswer::kAccepted) accepted = rin;
      quit = answer == CandidateAnswer::kSearchAgain;
      return answer == CandidateAnswer::kContinue;
    });
    if (accepted || quit) return accepted;
  }
  showNotFound(console, query.shownSurname, query.shownGivenName);
  return std::nullopt;
}

}  // namespace gorven
