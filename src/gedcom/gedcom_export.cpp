#include "gedcom/gedcom_export.h"

#include <algorithm>
#include <array>
#include <span>

#include "db/family_records.h"
#include "db/names.h"
#include "gedcom/gedcom_values.h"

namespace gorven {
namespace {

std::string pointer(char kind, int number) {
  return "@" + std::string(1, kind) + std::to_string(number) + "@";
}

std::string individualPointer(int rin) { return pointer('I', rin); }
std::string familyPointer(int link) { return pointer('F', link); }

// Lines "LEVEL TAG VALUE" and "0 @XREF@ TAG", put together in one reused text.
class GedcomLines {
 public:
  explicit GedcomLines(const GedcomLineSink& sink) : sink_(sink) {}

  void line(int level, std::string_view tag, std::string_view value = {}) {
    text_.assign(1, static_cast<char>('0' + level));
    text_ += ' ';
    text_ += tag;
    if (!value.empty()) {
      text_ += ' ';
      text_ += value;
    }
    sink_(text_);
  }
  void record(std::string_view xref, std::string_view tag) {
    text_ = "0 ";
    text_ += xref;
    text_ += ' ';
    text_ += tag;
    sink_(text_);
  }

 private:
  const GedcomLineSink& sink_;
  std::string text_;
};

// The submitter a GEDCOM file must name; the database does not say who it is.
constexpr std::string_view kSubmitter = "@U1@";

// The time is written with the date: GRAMPS 5 takes the line after a DATE of the header that has no TIME
// for part of it, and so loses the line.
void writeHeader(const GedcomHeader& header, GedcomLines& out) {
  out.line(0, "HEAD");
  out.line(1, "SOUR", "GORVEN");
  out.line(2, "VERS", header.version);
  const CalendarTime& time = header.time;
  out.line(1, "DATE", gedcomExactDate(time.year, time.month, time.day));
  out.line(2, "TIME", gedcomTime(time.hour, time.minute, time.second));
  out.line(1, "SUBM", kSubmitter);
  out.line(1, "GEDC");
  out.line(2, "VERS", "5.5.1");
  out.line(2, "FORM", "LINEAGE-LINKED");
  out.line(1, "CHAR", "UTF-8");
  out.record(kSubmitter, "SUBM");
  out.line(1, "NAME", "Unknown");
}

// The text of a name link as a piece of a value; none for a link not above 0.
std::string textOf(const Database& db, int link) {
  return link > 0 ? gedcomText(wholeName(db, link).text()) : std::string();
}

std::string placeOf(const Database& db, const std::array<int16_t, 3>& links) {
  return gedcomPlace(textOf(db, links[0]), textOf(db, links[1]), textOf(db, links[2]));
}

// An event with its date and place, when it has either.
void writeEvent(const Database& db, std::string_view tag, const PackedDate& date,
                const std::array<int16_t, 3>& placeLinks, GedcomLines& out) {
  const std::string dateValue = gedcomDate(date);
  const std::string placeValue = placeOf(db, placeLinks);
  if (dateValue.empty() && placeValue.empty()) return;
  out.line(1, tag);
  if (!dateValue.empty()) out.line(2, "DATE", dateValue);
  if (!placeValue.empty()) out.line(2, "PLAC", placeValue);
}

char sexOf(const IndividualRecord& person) {
  return person.sex == 'M' || person.sex == 'F' ? person.sex : 'U';
}

// The families the individual is husband or wife of: the one their marriage link names first, the others
// in link order.
void writeSpouseFamilies(const FamilyRecords& records, int rin, GedcomLines& out) {
  const int named = records.individual(rin).marriageLink;
  const std::span<const int> marriages = records.spouseMarriages(rin);
  const bool namedIsOne = std::find(marriages.begin(), marriages.end(), named) != marriages.end();
  if (namedIsOne) out.line(1, "FAMS", familyPointer(named));
  for (int link : marriages) {
    if (link != named) out.line(1, "FAMS", familyPointer(link));
  }
}

// The NAME line, and where a piece holds a "/", which the line cannot hold, the pieces as they are in GIVN
// and SURN lines, which readers take instead of what the NAME line shows.
void writeName(const Database& db, const IndividualRecord& person, GedcomLines& out) {
  const std::string surname = textOf(db, person.surnameLink);
  const std::string given1 = textOf(db, person.givenName1Link);
  const std::string given2 = textOf(db, person.givenName2Link);
  const std::string name = gedcomName(surname, given1, given2);
  if (name.empty()) return;
  out.line(1, "NAME", name);
  const std::string given = gedcomGivenNames(given1, given2);
  if (surname.find('/') == std::string::npos && given.find('/') == std::string::npos) return;
  if (!given.empty()) out.line(2, "GIVN", given);
  if (!surname.empty()) out.line(2, "SURN", surname);
}

void writeIndividual(const Database& db, const FamilyRecords& records, int rin, GedcomLines& out) {
  const IndividualRecord& person = records.individual(rin);
  out.record(individualPointer(rin), "INDI");
  writeName(db, person, out);
  out.line(1, "SEX", std::string(1, sexOf(person)));
  writeEvent(db, "BIRT", person.birthDate, person.birthPlaceLinks, out);
  writeEvent(db, "DEAT", person.deathDate, person.deathPlaceLinks, out);
  if (records.isFamily(person.parentsLink)) out.line(1, "FAMC", familyPointer(person.parentsLink));
  writeSpouseFamilies(records, rin, out);
}

void writeFamily(const Database& db, const FamilyRecords& records, int link, GedcomLines& out) {
  const MarriageRecord& couple = records.marriage(link);
  out.record(familyPointer(link), "FAM");
  if (records.isIndividual(fieldOf(couple.husbandRin)))
    out.line(1, "HUSB", individualPointer(fieldOf(couple.husbandRin)));
  if (records.isIndividual(fieldOf(couple.wifeRin)))
    out.line(1, "WIFE", individualPointer(fieldOf(couple.wifeRin)));
  writeEvent(db, "MARR", couple.marriageDate, couple.marriagePlaceLinks, out);
  for (int child : records.children(link)) out.line(1, "CHIL", individualPointer(child));
}

}  // namespace

void writeGedcom(const Database& db, const GedcomHeader& header, const GedcomLineSink& sink) {
  const FamilyRecords records(db);
  GedcomLines out(sink);
  writeHeader(header, out);
  for (int rin = 1; rin <= records.lastRin(); ++rin) {
    if (records.isIndividual(rin)) writeIndividual(db, records, rin, out);
  }
  for (int link = 1; link <= records.lastMarriage(); ++link) {
    if (records.isFamily(link)) writeFamily(db, records, link, out);
  }
  out.line(0, "TRLR");
}

}  // namespace gorven
