/*
 * Reads one couple's family from the store into a FamilySheet and lays that sheet out as labelled
 * lines of text. readFamilySheet picks the marriage, then reads both partners with their parents
 * and other spouses, and each child with their own marriages. familySheetLines works from the
 * finished sheet alone and needs no store. Its fields pass through addField, which lines up labels
 * and wraps long values.
 */
#include "descendants/family_sheet.h"

#include <algorithm>

#include "descendants/birth_order.h"
#include "descendants/person_lines.h"
#include "descendants/wrapped_lines.h"

namespace gorven {
namespace {

// Where the fields begin: those of the couple, and those of a child, whose name stands at the first.
constexpr size_t kFieldColumn = 14;
constexpr size_t kChildFieldColumn = 22;

// The other one of a marriage: the wife of its husband, the husband of anyone else; none where that is
// nobody, or the person again.
Rin spouseIn(const Marriage& marriage, Rin rin) {
  const Rin spouse = marriage.husband == rin ? marriage.wife : marriage.husband;
  return spouse == rin ? Rin() : spouse;
}

std::optional<PersonCard> cardOf(const FamilyStore& store, Rin rin) {
  // Nobody is turned into an empty optional here, so the store is not asked for a person who is
  // not recorded.
  if (!rin.isSomeone()) return std::nullopt;
  return readPersonCard(store, rin);
}

// Other marriages are listed by spouse alone, so one whose spouse is not known is passed over.
// Someone married twice to the same person, with one of those marriages shown, is still listed
// through the other.
SheetPartner readPartner(const FamilyStore& store, Rin rin, MarriageId shown) {
  SheetPartner partner{readPersonCard(store, rin), std::nullopt, std::nullopt, {}};
  const Parents parents = store.parents(rin);
  partner.father = cardOf(store, parents.father);
  partner.mother = cardOf(store, parents.mother);
  for (const MarriageId other : store.marriages(rin)) {
    // For a person without marriages a default MarriageId is passed in; the loop then has nothing
    // to compare it with.
    if (other == shown) continue;
    if (const Rin spouse = spouseIn(store.marriage(other, TextUse::kChart), rin); spouse.isSomeone()) {
      partner.otherSpouses.push_back(readPersonCard(store, spouse));
    }
  }
  return partner;
}

// Unlike a partner's other marriages, a child's marriage is kept when the spouse is not known,
// with an empty spouse, because its date and place are shown as well.
SheetChild readChild(const FamilyStore& store, Rin rin) {
  SheetChild child{readPersonCard(store, rin), store.person(rin, TextUse::kChart).sex, {}};
  for (const MarriageId id : store.marriages(rin)) {
    child.marriages.push_back(
        {cardOf(store, spouseIn(store.marriage(id, TextUse::kChart), rin)), readMarriageCard(store, id)});
  }
  return child;
}

// "  Born        1 Dec 1840, Obermühlau": a label `indent` blanks in, and the field from `column` on,
// wrapped there.
void addField(std::vector<std::string>& lines, size_t indent, size_t column, std::string label,
              const std::string& field) {
  label.insert(0, indent, ' ');
  // "Born", two blanks in, is 6 long and is padded to column 14. "Also married", two blanks in, is
  // already 14 long, so it grows to 15: at least one blank always parts label and field.
  label.resize(std::max(column, label.size() + 1), ' ');
  for (std::string& line : wrappedLines(label + field, column)) {
    while (line.ends_with(' ')) line.pop_back();
    lines.push_back(std::move(line));
  }
}

std::string parentText(const std::optional<PersonCard>& parent) {
  return parent ? nameRinAndYears(*parent) : "";
}

void addPartner(std::vector<std::string>& lines, const char* role,
                const std::optional<SheetPartner>& partner) {
  lines.emplace_back();
  // Without a partner there is no card to read from, so the role is followed by "not known" and
  // the other fields are left out.
  if (!partner) {
    addField(lines, 0, kFieldColumn, role, "not known");
    return;
  }
  const PersonCard& person = partner->person;
  addField(lines, 0, kFieldColumn, role, nameAndRin(person));
  addField(lines, 2, kFieldColumn, "Born", eventText("", person.born, person.bornPlace));
  addField(lines, 2, kFieldColumn, "Died", eventText("", person.died, person.diedPlace));
  addField(lines, 2, kFieldColumn, "Father", parentText(partner->father));
  addField(lines, 2, kFieldColumn, "Mother", parentText(partner->mother));
  for (const PersonCard& other : partner->otherSpouses)
    addField(lines, 2, kFieldColumn, "Also married", nameRinAndYears(other));
}

void addChild(std::vector<std::string>& lines, const SheetChild& child, size_t number) {
  std::string head = std::to_string(number);
  head.insert(0, head.size() < 2 ? 4 - head.size() : 1, ' ');
  head += "  " + sexLetter(child.sex);
  // sexLetter is empty for an unknown sex; the padding puts the name at column 14 either way.
  head.resize(kFieldColumn, ' ');
  for (std::string& line : wrappedLines(head + nameAndRin(child.person), kFieldColumn)) {
    lines.push_back(std::move(line));
  }
  addField(lines, kFieldColumn, kChildFieldColumn, "Born",
           eventText("", child.person.born, child.person.bornPlace));
  addField(lines, kFieldColumn, kChildFieldColumn, "Died",
           eventText("", child.person.died, child.person.diedPlace));
  for (const SheetChildMarriage& marriage : child.marriages) {
    std::string spouse = marriage.spouse ? nameRinAndYears(*marriage.spouse) : "not known";
    // The marriage follows the spouse in the same field, as in "not known; m. ..." for an unknown
    // spouse; without a date or place there is no semicolon either.
    if (const std::string married = eventText("m. ", marriage.marriage.date, marriage.marriage.place);
        !married.empty()) {
      spouse += "; " + married;
    }
    addField(lines, kFieldColumn, kChildFieldColumn, "Spouse", spouse);
  }
}

}  // namespace

std::string familySheetTitle(const FamilySheet& sheet) {
  std::string title = "Family group sheet";
  if (sheet.husband && sheet.wife) {
    return title + ": " + nameAndRin(sheet.husband->person) + " and " + nameAndRin(sheet.wife->person);
  }
  // With one partner known the title names that one; with neither, it stays "Family group sheet".
  const std::optional<SheetPartner>& one = sheet.husband ? sheet.husband : sheet.wife;
  return one ? title + ": " + nameAndRin(one->person) : title;
}

FamilySheet readFamilySheet(const FamilyStore& store, Rin rin, int number) {
  FamilySheet sheet;
  const std::vector<MarriageId> marriages = store.marriages(rin);
  sheet.marriages = static_cast<int>(marriages.size());
  if (marriages.empty()) {
    // The sheet has two sides, so a lone person must go on one: a woman as the wife, anyone else,
    // an unknown sex included, as the husband. The early return leaves marriageNumber and
    // marriages at 0, by which familySheetLines knows there is no marriage.
    const bool wife = store.person(rin, TextUse::kChart).sex == Sex::kFemale;
    (wife ? sheet.wife : sheet.husband) = readPartner(store, rin, MarriageId());
    return sheet;
  }
  sheet.marriageNumber = number;
  // `number` counts from 1, so 2 reads index 1. The index is not checked here; the caller keeps it
  // within the person's marriages.
  const MarriageId shown = marriages[static_cast<size_t>(number) - 1];
  const Marriage marriage = store.marriage(shown, TextUse::kChart);
  // A person recorded on both sides of the marriage is its husband.
  if (marriage.husband.isSomeone()) sheet.husband = readPartner(store, marriage.husband, shown);
  if (marriage.wife.isSomeone() && marriage.wife != marriage.husband) {
    sheet.wife = readPartner(store, marriage.wife, shown);
  }
  sheet.marriage = readMarriageCard(store, shown);
  // Children are read in birth order, and both the text and the drawing number them by their
  // position in this list.
  for (const Rin child : childrenInBirthOrder(store, shown))
    sheet.children.push_back(readChild(store, child));
  return sheet;
}

std::vector<std::string> familySheetLines(const FamilySheet& sheet) {
  std::vector<std::string> lines = wrappedLines(familySheetTitle(sheet), 2);
  // A single marriage needs no "1 of 1", so the line appears from two marriages on.
  if (sheet.marriages > 1) {
    lines.push_back("Marriage " + std::to_string(sheet.marriageNumber) + " of " +
                    std::to_string(sheet.marriages));
  }
  addPartner(lines, "Husband", sheet.husband);
  addPartner(lines, "Wife", sheet.wife);
  lines.emplace_back();
  // Zero marriages is told apart from a marriage without a date or place, which leaves the label
  // with nothing after it.
  addField(lines, 0, kFieldColumn, "Married",
           sheet.marriages == 0 ? "no marriage recorded"
                                : eventText("", sheet.marriage.date, sheet.marriage.place));
  lines.emplace_back();
  addField(lines, 0, kFieldColumn, "Children",
           sheet.children.empty() ? "none recorded" : std::to_string(sheet.children.size()));
  for (size_t i = 0; i < sheet.children.size(); ++i) addChild(lines, sheet.children[i], i + 1);
  return lines;
}

std::string sexLetter(Sex sex) { return sex == Sex::kMale ? "M" : sex == Sex::kFemale ? "F" : ""; }

}  // namespace gorven
