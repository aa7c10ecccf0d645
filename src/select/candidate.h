#pragma once

#include <string>

#include "db/database.h"
#include "db/records.h"
#include "platform/terminal/console.h"

namespace gorven {

// How the search arrived at a candidate: a typed RIN, or the scan for a typed name.
enum class SearchPath { kByRin, kByName };

// What the user made of a candidate: take it, search again from a fresh screen, or go on with the scan
// (only after a name).
enum class CandidateAnswer { kAccepted, kSearchAgain, kContinue };

// The two texts shown for a candidate, made from its own record alone.
struct CandidateTexts {
  std::string name;   // "SURNAME, Given1 Given2": the surname in display capitals, given names as stored
  std::string birth;  // the birth date as formatDate gives it
};

CandidateTexts candidateTexts(const Database& db, const IndividualRecord& person);

// Shows the candidate with RIN `rin` and asks whether it is the individual wanted; after a no in the name
// path, asks whether to continue the scan.
CandidateAnswer offerCandidate(Console& console, const Database& db, Rin rin, const IndividualRecord& person,
                               SearchPath path);

}  // namespace gorven
