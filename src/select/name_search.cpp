#include "select/name_search.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "db/names.h"
#include "select/candidate.h"
#include "select/selection_screen.h"

namespace gorven {

namespace {

enum class ScanEnd { kAccepted, kQuit, kExhausted };

struct ScanResult {
  ScanEnd end = ScanEnd::kExhausted;
  Rin rin;  // the accepted RIN
};

// The links of the name records a typed name stands for, in ascending order.
using NameMatches = std::vector<int>;

struct NameLinks {
  NameMatches surnames;
  std::optional<NameMatches> givenNames;  // none when no given name was typed
};

bool isAmong(int link, const NameMatches& matches) { return std::ranges::binary_search(matches, link); }

bool bearsNames(const IndividualRecord& person, const NameLinks& links) {
  return isAmong(person.surnameLink, links.surnames) &&
         (!links.givenNames || isAmong(person.givenName1Link, *links.givenNames));
}

// Records beyond the end of indiv2.dat read as zeros and never bear a name, so the scan stops at the last
// stored record however large the header's highest RIN is.
uint64_t lastRinToScan(const Database& db, double highestRin) {
  uint64_t stored = individualRecordCount(db);
  uint64_t lastStored = stored > 0 ? stored - 1 : 0;
  if (!(highestRin >= 1)) return 0;  // also a header that reads as no number
  if (highestRin >= static_cast<double>(lastStored)) return lastStored;
  return static_cast<uint64_t>(highestRin);
}

ScanResult scan(Console& console, const Database& db, const NameLinks& links, double highestRin) {
  uint64_t last = lastRinToScan(db, highestRin);
  for (uint64_t r = 1; r <= last; ++r) {
    const Rin rin(static_cast<float>(r));
    IndividualRecord person = readIndividual(db, rin);
    if (!bearsNames(person, links)) continue;
    CandidateAnswer answer = offerCandidate(console, db, rin, person, SearchPath::kByName);
    if (answer == CandidateAnswer::kAccepted) return ScanResult{ScanEnd::kAccepted, rin};
    if (answer == CandidateAnswer::kSearchAgain) return ScanResult{ScanEnd::kQuit, Rin()};
  }
  return ScanResult{};
}

// The record the name tree holds for `key`; only when it holds none, every record whose text folds to
// `folded`, so that a name typed in capitals with accents (HÜBENTHAL) finds the stored Hübenthal, whose
// tree key the code page's capitals do not give.
NameMatches findMatches(const Database& db, std::string_view key, std::string_view folded) {
  if (std::optional<int> link = findName(db, key)) return {*link};
  return findFoldedName(db, folded);
}

std::optional<NameLinks> findLinks(const Database& db, const NameQuery& query) {
  NameLinks links{findMatches(db, query.surnameKey, query.foldedSurname), std::nullopt};
  if (links.surnames.empty()) return std::nullopt;
  if (!query.shownGivenName.empty()) {
    links.givenNames = findMatches(db, query.givenNameKey, query.foldedGivenName);
    if (links.givenNames->empty()) return std::nullopt;
  }
  return links;
}

}  // namespace

NameQuery nameQueryOf(std::string_view surname, std::string_view givenName) {
  // Only the given name's first letter is made a capital, the display capital, so that a typed ü shows
  // as Ü and not as the character 32 codes below it.
  std::string shownGivenName(givenName);
  if (!shownGivenName.empty()) {
    shownGivenName = displayCapitals(shownGivenName.substr(0, 1)) + shownGivenName.substr(1);
  }
  return NameQuery{upperName(surname),    upperName(givenName),     foldedName(surname),
                   foldedName(givenName), displayCapitals(surname), shownGivenName};
}

std::optional<Rin> searchByName(Console& console, const Database& db, const NameQuery& query,
                                double highestRin) {
  if (std::optional<NameLinks> links = findLinks(db, query)) {
    showSearching(console);
    ScanResult result = scan(console, db, *links, highestRin);
    switch (result.end) {
      case ScanEnd::kAccepted:
        return result.rin;
      case ScanEnd::kQuit:
        return std::nullopt;
      case ScanEnd::kExhausted:
        break;
    }
  }
  showNotFound(console, query.shownSurname, query.shownGivenName);
  return std::nullopt;
}

}  // namespace gorven
