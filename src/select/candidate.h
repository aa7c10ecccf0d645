#pragma once

#include <string>

#include "family/family_store.h"
#include "platform/terminal/console.h"

namespace gorven {

// How the search arrived at a candidate: a typed RIN, or the scan for a typed name.
enum class SearchPath { kByRin, kByName };

// What the user made of a candidate: take it, search again from a fresh screen, or go on with the scan
// (only after a name).
enum class CandidateAnswer { kAccepted, kSearchAgain, kContinue };

// The two texts shown for a candidate, in code page 437, made from the candidate's own texts in the store.
struct CandidateTexts {
  std::string name;   // "SURNAME, Given1 Given2": the surname in display capitals, given names as stored
  std::string birth;  // the birth date's text (dateText)
};

CandidateTexts candidateTexts(const FamilyStore& store, Rin rin);

// Shows the candidate with RIN `rin` and asks whether it is the individual wanted; after a no in the name
// path, asks whether to continue the scan.
CandidateAnswer offerCandidate(Console& console, const FamilyStore& store, Rin rin, SearchPath path);

}  // namespace gorven
