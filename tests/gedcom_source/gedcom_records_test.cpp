#include "gedcom_source/gedcom_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gedcom_source/gedcom_text.h"

namespace gorven::test {
namespace {

std::string eventText(std::string_view name, const GedcomEvent& event) {
  if (!event.holdsAnything()) return "";
  std::string text = " " + std::string(name) + "=[" + std::string(event.date);
  if (!event.datePhrase.empty()) text += " (" + std::string(event.datePhrase) + ")";
  return text + "|" + std::string(event.place) + "]";
}

template <typename Numbers, typename Name>
std::string listText(std::string_view name, const Numbers& numbers, Name nameOf) {
  if (numbers.empty()) return "";
  std::string text = " " + std::string(name) + "=";
  for (size_t i = 0; i < numbers.size(); ++i) text += (i > 0 ? "," : "") + nameOf(numbers[i]);
  return text;
}

// The facts read, one line a record: "I1 (1) Lukas /Ambrunner/ M birth=[5 JAN 1850|Leeds] parents=F1
// own=F2", "F1 husband=I2 wife=I3 children=I1 marriage=[1849|Ulm]".
std::string factsOf(const GedcomRecords& records) {
  auto person = [&](int i) { return std::string(records.people[static_cast<size_t>(i)].xref); };
  auto family = [&](int i) { return std::string(records.families[static_cast<size_t>(i)].xref); };
  std::string text;
  for (const GedcomPerson& p : records.people) {
    text += std::string(p.xref) + " (" + std::to_string(p.rin) + ") " + std::string(p.given) + " /" +
            std::string(p.surname) + "/ " + p.sex + eventText("birth", p.birth) + eventText("death", p.death);
    if (p.parents >= 0) text += " parents=" + family(p.parents);
    text += listText("own", p.spouseFamilies, family) + "\n";
  }
  for (const GedcomFamily& f : records.families) {
    text += std::string(f.xref);
    if (f.husband >= 0) text += " husband=" + person(f.husband);
    if (f.wife >= 0) text += " wife=" + person(f.wife);
    text += listText("children", f.children, person) + eventText("marriage", f.marriage) + "\n";
  }
  return text;
}

TEST(GedcomRecordsTest, FragmentsGiveTheFactsTheChartsRead) {
  static const struct {
    const char* lines;
    const char* facts;
  } kCases[] = {
      {// An individual and a family with every fact read.
       "0 @I1@ INDI\n1 NAME Lukas Emil /Ambrunner/\n1 SEX M\n1 BIRT\n2 DATE 14 MAR 1962\n"
       "2 PLAC Kesselbrück, Amt Lindenhag, Germany\n1 DEAT\n2 DATE AFT 1988\n1 FAMC @F1@\n"
       "0 @I2@ INDI\n1 NAME Günther /Ambrunner/\n1 SEX M\n1 FAMS @F1@\n"
       "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n1 MARR\n2 DATE 1960\n2 PLAC Ulm\n",
       "I1 (1) Lukas Emil /Ambrunner/ M birth=[14 MAR 1962|Kesselbrück, Amt Lindenhag, Germany] "
       "death=[AFT 1988|] parents=F1\n"
       "I2 (2) Günther /Ambrunner/ M own=F1\n"
       "F1 husband=I2 children=I1 marriage=[1960|Ulm]\n"},
      {// The first NAME only; its parts when it has no value; a suffix; no slashes; no name.
       "0 @I1@ INDI\n1 NAME William Lee /Parry/ Jr.\n1 NAME Bill /Parry/\n"
       "0 @I2@ INDI\n1 NAME\n2 GIVN Anna\n2 SURN Kell\n"
       "0 @I3@ INDI\n1 NAME Charlemagne\n1 SEX F\n"
       "0 @I4@ INDI\n1 SEX U\n",
       "I1 (1) William Lee Jr. /Parry/ U\nI2 (2) Anna /Kell/ U\nI3 (3) Charlemagne // F\nI4 (4)  // U\n"},
      {// Birth is BIRT, else CHR or BAPM; death DEAT, else BURI: the first that holds a date or place.
       "0 @I1@ INDI\n1 BIRT Y\n1 CHR\n2 DATE 3 MAR 1815\n1 BIRT\n2 PLAC Ulm\n1 BURI\n2 PLAC Leeds\n"
       "0 @I2@ INDI\n1 BAPM\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n1 DEAT\n2 DATE 1871\n",
       "I1 (1)  // U birth=[|Ulm] death=[|Leeds]\nI2 (2)  // U birth=[1800|] death=[1870|]\n"},
      {// Continuation lines, "@@", blanks at the ends.
       "0 @I1@ INDI\n1 NAME Ann@@Home /Kell/\n1 BIRT\n2 PLAC Saint-\n3 CONC Évrault,\n3 CONT Val d'Aune\n"
       "2 DATE  5 JAN 1850  \n",
       "I1 (1) Ann@Home /Kell/ U birth=[5 JAN 1850|Saint-Évrault, Val d'Aune]\n"},
      {// Every line end, blanks before the level, empty lines.
       "0 @I1@ INDI\r1 NAME A /B/\r\n1 SEX F\n\r  1 BIRT\n\n\n\t2 DATE 1850\r\n",
       "I1 (1) A /B/ F birth=[1850|]\n"},
      {// Links given from one side only are read from both.
       "0 @I1@ INDI\n1 FAMC @F1@\n0 @I2@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @I3@ INDI\n0 @I4@ INDI\n1 SEX F\n"
       "0 @F1@ FAM\n1 WIFE @I4@\n1 CHIL @I3@\n",
       "I1 (1)  // U parents=F1\nI2 (2)  // M own=F1\nI3 (3)  // U parents=F1\nI4 (4)  // F own=F1\n"
       "F1 husband=I2 wife=I4 children=I3,I1\n"},
      {// The birth family before an adoptive one; a second FAMC is not the parents'.
       "0 @I1@ INDI\n1 FAMC @F1@\n2 PEDI adopted\n1 FAMC @F2@\n2 PEDI birth\n0 @F1@ FAM\n0 @F2@ FAM\n",
       "I1 (1)  // U parents=F2\nF1 children=I1\nF2 children=I1\n"},
      {// GEDCOM 7.0: a date's PHRASE, the sex X, a pointer to nothing on purpose.
       "0 @I1@ INDI\n1 SEX X\n1 BIRT\n2 DATE 1850\n3 PHRASE as the census says\n1 FAMC @VOID@\n",
       "I1 (1)  // U birth=[1850 (as the census says)|]\n"},
      {// Everything else is left out, whatever its level.
       "0 @N1@ NOTE a note\n1 CONT more\n0 @I1@ INDI\n1 _UID 123\n1 OCCU Miller\n2 DATE 1850\n1 NAME A /B/\n"
       "2 SOUR @S1@\n3 PAGE 5\n0 @S1@ SOUR\n1 TITL Parish book\n",
       "I1 (1) A /B/ U\n"},
  };
  for (const auto& c : kCases) {
    const GedcomRecords records = readGedcomRecords(gedcomFile(c.lines));
    EXPECT_EQ(records.failure, "") << c.lines;
    EXPECT_EQ(factsOf(records), c.facts) << c.lines;
  }
}

TEST(GedcomRecordsTest, RinsAreTheNumbersOfTheCrossReferencesWhenEveryOneHasANumberOfItsOwn) {
  static const struct {
    const char* xrefs;
    std::vector<int> rins;
  } kCases[] = {
      {"I669 I2 P5", {669, 2, 5}}, {"I0038 I0001", {38, 1}}, {"I1 X", {1, 2}},  // one without a number
      {"I5 P5", {1, 2}},                                                        // a number twice
      {"I0000 I0001", {1, 2}},                                                  // a number that is no RIN
      {"I65568 I1", {65568, 1}},   {"I65569 I1", {1, 2}},  // far beyond the count of individuals
  };
  for (const auto& c : kCases) {
    std::string lines;
    std::string xrefs = c.xrefs;
    for (size_t start = 0; start < xrefs.size();) {
      const size_t end = std::min(xrefs.find(' ', start), xrefs.size());
      lines += "0 @" + xrefs.substr(start, end - start) + "@ INDI\n";
      start = end + 1;
    }
    const GedcomRecords records = readGedcomRecords(gedcomFile(lines));
    std::vector<int> rins;
    for (const GedcomPerson& person : records.people) rins.push_back(person.rin);
    EXPECT_EQ(rins, c.rins) << c.xrefs;
  }
}

}  // namespace
}  // namespace gorven::test
