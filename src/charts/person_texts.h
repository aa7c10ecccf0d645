#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/database.h"
#include "db/records.h"
#include "family/family_store.h"

namespace gorven {

// The texts a chart entry shows for one individual, in UTF-8.
struct PersonTexts {
  std::string surname;  // the surname text
  // The given-name texts as chartName gives them; each layout applies its own rule.
  std::string given1;
  std::string given2;
  std::string birth;
  std::string birthPlace;
  std::string death;
  std::string deathPlace;
  std::string rin;  // decimal digits, no blank
};

// The texts of a marriage, shown with the spouse in the descendant layout.
struct MarriageTexts {
  std::string date;
  std::string place;
};

// Reads the names and places of the individual `record` (RIN `rin`) and formats its dates.
PersonTexts readPersonTexts(const Database& db, const IndividualRecord& record, Rin rin);
// The same into `texts`, replacing all they held: a chart that reads every entry into the same texts
// reuses their room and allocates nothing for an entry, while every text is still read anew.
void readPersonTexts(const Database& db, const IndividualRecord& record, Rin rin, PersonTexts& texts);
MarriageTexts readMarriageTexts(const Database& db, const MarriageRecord& marriage);

// The same texts of the person `rin` of a store (its charts' texts), into `texts`.
void readPersonTexts(const FamilyStore& store, Rin rin, PersonTexts& texts);
PersonTexts readPersonTexts(const FamilyStore& store, Rin rin);
MarriageTexts readMarriageTexts(const FamilyStore& store, MarriageId marriage);

// The spouse of an individual's marriage: the wife of a man and the husband of anyone else.
struct Spouse {
  Rin rin;
  MarriageRecord marriage;
};
// None when the individual's marriage link or the spouse's RIN is not above 0; such a link is never read.
std::optional<Spouse> spouseOf(const Database& db, const IndividualRecord& person);
PersonTexts readSpouseTexts(const Database& db, const Spouse& spouse);

// The RIN text after `opening`, closed by ")".
std::string rinInParentheses(const PersonTexts& person, std::string_view opening);

// The surname text, in UTF-8, of the code page 437 text of a surname: eight underscores for a surname that
// is missing (isMissingSurname); otherwise the surname with each letter in its capital, also where the
// code page lacks it (è as È), and every other character as it is ("de_Beauharnais" as "DE_BEAUHARNAIS").
std::string surnameText(std::string_view chartNameText);
// Descendant layout: the given name with its leading commas and blanks removed.
std::string descentGivenName(std::string_view chartNameText);

// Ahnentafel layout, each appended to `line`: G1 is ", " and the first given name when there is one; G2 is
// the second given name after ", " when G1 is empty, after a blank otherwise.
void appendGivenNameG1(std::string& line, std::string_view given1);
void appendGivenNameG2(std::string& line, std::string_view given1, std::string_view given2);

// Birth and death places, written into `text` in UTF-8: the first piece, then each later piece that is not
// empty after ", ". The pieces are code page 437, as the name file holds them.
void placeText(std::string_view p1, std::string_view p2, std::string_view p3, std::string& text);
// Marriage places: the first piece, the second after ", " when both are there, and the third after ", "
// only when one of the first two is there.
std::string marriagePlaceText(std::string_view m1, std::string_view m2, std::string_view m3);

// The same rules for the pieces of a store's place, the text in UTF-8: a piece beyond the third as the
// third.
void placeText(const Place& place, std::string& text);
std::string marriagePlaceText(const Place& place);

}  // namespace gorven
