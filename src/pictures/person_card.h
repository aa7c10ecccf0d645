#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "family/family_store.h"

namespace gorven {

// An individual as the pictures show them, in UTF-8: the names and the charts' texts of the dates and
// places, without the blanks and commas that stand in the charts' columns for missing pieces.
struct PersonCard {
  Rin rin;
  std::string given;    // the given names, "Johann Georg"
  std::string surname;  // in capitals; empty where it is not known
  std::string born;
  std::string bornPlace;
  std::string died;
  std::string diedPlace;
};

// A marriage's date and place, in the same form.
struct MarriageCard {
  std::string date;
  std::string place;
};

PersonCard readPersonCard(const FamilyStore& store, Rin rin);
MarriageCard readMarriageCard(const FamilyStore& store, MarriageId marriage);

// The given names and the surname, "Johann Georg AMBRUNNER"; "RIN 12" for someone without a name.
std::string fullName(const PersonCard& person);
// The years of birth and death, "1868–1931" (with `dash` between them), or "b. 1962" or "d. 1931" where
// one is known; empty where neither is.
std::string lifeYears(const PersonCard& person, std::string_view dash = "\u2013");
// The whole name and, where a year is known, the years in brackets: "Johann Georg AMBRUNNER (1868–1931)".
std::string nameWithYears(const PersonCard& person);
// `names` without their parts in brackets, "Dorothea (of Denmark)" giving "Dorothea", and without the
// blanks those leave; an opening bracket that is not closed drops the rest.
std::string withoutBracketed(std::string_view names);
// The initials of the words of `names` that begin with a letter, once the parts in brackets are dropped,
// each with a full stop and a blank between them, a regnal number whole: "Johann Georg" gives "J. G.",
// "Émile" "É.", "Dorothea (of Denmark)" "D.", "Christian IV" "C. IV"; empty where no word begins with a
// letter.
std::string initialsOf(std::string_view names);
// The ways of writing given names, from the whole to the initials, each once: "George Herbert Walker",
// "George H. W.", "G. H. W."; the parts in brackets are dropped first, "Dorothea (of Denmark)" giving
// "Dorothea" and then "D.".
std::vector<std::string> shortenedGivenNames(const std::string& given);
// The year of a date text, with its qualifier: "Abt 1850" gives "c.1850", "Bef 1899" "bef.1899",
// "12 Feb 1750/1751" "1750/51"; empty for no date.
std::string yearOf(std::string_view date);

}  // namespace gorven
