#pragma once

#include <optional>
#include <string>
#include <vector>

#include "family/family_store.h"
#include "pictures/person_card.h"

namespace gorven {

// A husband or wife of a family group sheet, with their parents and their other spouses.
struct SheetPartner {
  PersonCard person;
  std::optional<PersonCard> father;
  std::optional<PersonCard> mother;
  std::vector<PersonCard> otherSpouses;
};

// A spouse of a child, and their marriage.
struct SheetChildMarriage {
  std::optional<PersonCard> spouse;
  MarriageCard marriage;
};

struct SheetChild {
  PersonCard person;
  Sex sex = Sex::kUnknown;
  std::vector<SheetChildMarriage> marriages;
};

// The family group sheet of one couple: the husband and the wife (either may not be known), their
// marriage, and their children in birth order, each with their own marriages. `marriage` and
// `marriages` tell which of the person's marriages the sheet shows, from 1; a person without a marriage
// has a sheet of their own, marriage 0 of 0.
struct FamilySheet {
  std::optional<SheetPartner> husband;
  std::optional<SheetPartner> wife;
  MarriageCard marriage;
  int marriageNumber = 0;
  int marriages = 0;
  std::vector<SheetChild> children;
};

// The sheet of the `number`-th marriage (from 1) of `rin`, among those the store gives in order; of the
// person alone when they have none. REQUIRES: `number` is 1 to the person's marriages, or 1 without any.
FamilySheet readFamilySheet(const FamilyStore& store, Rin rin, int number);

// The sheet as lines of text (UTF-8, within 80 columns): a label in front of each field, every field of a
// partner shown even where it is empty, as on a printed form.
std::vector<std::string> familySheetLines(const FamilySheet& sheet);

// "Family group sheet: Xaver AMBRUNNER (16) and Barbara GRIMMWALD (17)", or of the one partner known.
std::string familySheetTitle(const FamilySheet& sheet);

// "M", "F", or "" for a sex that is not known.
std::string sexLetter(Sex sex);

}  // namespace gorven
