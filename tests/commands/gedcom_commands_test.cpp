// The database handed on and checked: export writes it as GEDCOM, check names what points nowhere.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "commands/command_failure.h"
#include "tests/commands/command_run.h"
#include "tests/support/environment_variable.h"
#include "tests/support/run_fixture.h"
#include "tests/support/texts.h"

namespace gorven::test {
namespace {

// The base and his parents, their marriage and his birth.
constexpr const char* kFamily = R"(
person 1 M surname="Ashdown" given="Lukas" born="14 Mar 1962" bplace="Leeds||England"
person 2 M surname="Ashdown" given="Tobias"
person 3 F surname="Kell" given="Inès"
couple 1 husband=2 wife=3 date="1930"
child 1 of 1
)";

// 5 March 2025, 10:00:07 UTC.
constexpr const char* kMoment = "1741168807";

// The export of kFamily at kMoment, byte for byte. The empty middle piece of "Leeds||England"
// stays as an empty place between commas. The one marriage is linked from both sides: FAMC in the
// child and FAMS in the parents, HUSB, WIFE and CHIL in the family.
constexpr const char* kFamilyAsGedcom =
    "0 HEAD\r\n1 SOUR GORVEN\r\n2 VERS 9.8.7\r\n1 DATE 5 MAR 2025\r\n2 TIME 10:00:07\r\n1 SUBM @U1@\r\n"
    "1 GEDC\r\n2 VERS 5.5.1\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR UTF-8\r\n0 @U1@ SUBM\r\n1 NAME Unknown\r\n"
    "0 @I1@ INDI\r\n1 NAME Lukas /Ashdown/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 14 MAR 1962\r\n"
    "2 PLAC Leeds, , England\r\n1 FAMC @F1@\r\n"
    "0 @I2@ INDI\r\n1 NAME Tobias /Ashdown/\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
    "0 @I3@ INDI\r\n1 NAME Inès /Kell/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
    "0 @F1@ FAM\r\n1 HUSB @I2@\r\n1 WIFE @I3@\r\n1 MARR\r\n2 DATE 1930\r\n1 CHIL @I1@\r\n0 TRLR\r\n";

// Writes a family description as the database "data" and runs commands beside it. Unlike a helper
// that insists on success, run() returns the whole CommandRun, because several tests expect a
// failing status or a message.
struct GedcomCommandFixture : RunFixture {
  explicit GedcomCommandFixture(const std::string& description = kFamily) { writeData(description); }
  CommandRun run(const std::vector<std::string>& arguments) const {
    return CommandRun(work.path(), arguments);
  }

  // A member, so that the time is fixed for the runs of a test. The date and time in the GEDCOM
  // header come from it; without it the expected text would match at one second only.
  EnvironmentVariable moment{"SOURCE_DATE_EPOCH", kMoment};
};

TEST(ExportCommandTest, WritesTheDatabaseAsGedcomToStandardOutputOrToAFile) {
  const GedcomCommandFixture fixture;
  const CommandRun toOutput = fixture.run({"export", "data"});
  EXPECT_EQ(toOutput.status, kExitDone) << toOutput.errors();
  EXPECT_EQ(toOutput.output(), kFamilyAsGedcom);

  // Taken before the old export is written, so family.ged is not in it yet.
  std::vector<std::string> listing = fixture.work.listing();
  // A file of that name already exists, and the export has to replace its content completely.
  fixture.work.write("family.ged", "last week's export");
  const CommandRun toFile = fixture.run({"export", "data", "-o", "family.ged"});
  EXPECT_EQ(toFile.status, kExitDone) << toFile.errors();
  EXPECT_EQ(toFile.output() + toFile.errors(), "");
  EXPECT_EQ(fixture.work.read("family.ged"), kFamilyAsGedcom);
  // One more name and nothing else: a leftover temporary file would show here. The vectors are
  // compared in order, so family.ged must come last in the listing.
  listing.push_back("family.ged");
  EXPECT_EQ(fixture.work.listing(), listing);
}

TEST(ExportCommandTest, ASourceDateEpochThatNamesNoMomentIsAUsageMistakeAndNothingIsWritten) {
  const GedcomCommandFixture fixture;
  // Set after the fixture's own value and so in force for the run below.
  const EnvironmentVariable wrong("SOURCE_DATE_EPOCH", "yesterday");
  const std::vector<std::string> before = fixture.work.listing();
  const CommandRun run = fixture.run({"export", "data", "-o", "family.ged"});
  EXPECT_EQ(run.status, kExitCommandUsage);
  EXPECT_EQ(run.errors(),
            "gorven: SOURCE_DATE_EPOCH is 'yesterday', not a number of seconds since 1970\n"
            "Try 'gorven export --help' for its usage.\n");
  // An unchanged listing shows that the mistake is found before even an empty family.ged is
  // created.
  EXPECT_EQ(fixture.work.listing(), before);
}

// A year of 12 bits, 1 to 4095, is a year to every output: the text of find, the GEDCOM value of export.
// RIN 2 holds nothing but the death, and is exported for it.
TEST(StoredDatesTest, EveryYearIsFoundAndExported) {
  // The date as described, as find prints it and as GEDCOM writes it. GEDCOM puts months and
  // qualifiers in capitals and shortens the second year of a dual date to two digits: 4095/4096
  // becomes 4095/96.
  static const struct {
    const char* date;
    const char* found;
    const char* gedcom;
  } cases[] = {
      {"1", "1", "1"},
      {"31 Dec 1991", "31 Dec 1991", "31 DEC 1991"},
      {"1992", "1992", "1992"},
      {"Abt 5 Jun 2004", "Abt 5 Jun 2004", "ABT 5 JUN 2004"},
      {"Aft 31 Dec 4095/4096", "Aft 31 Dec 4095/4096", "AFT 31 DEC 4095/96"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    // Quoted because a date may contain spaces, which would otherwise end the value.
    const std::string date = std::string("\"") + c.date + "\"";
    std::string family = R"(
person 1 M surname="Ashdown" given="Lukas" born=@ died=@
person 2 F died=@
couple 1 husband=1 wife=2 date=@
)";
    // Puts the date in place of each "@", resuming after the inserted text. The four places are
    // one birth, two deaths and one marriage, which are the counts expected below.
    for (size_t at = family.find('@'); at != std::string::npos; at = family.find('@', at + date.size()))
      family.replace(at, 1, date);
    const GedcomCommandFixture fixture(family);
    const CommandRun find = fixture.run({"find", "data", "Ashdown"});
    // RIN 2 has no surname, so the search gives a single line: RIN, name, birth and death,
    // separated by tabs.
    EXPECT_EQ(find.output(), std::string("1\tASHDOWN, Lukas\t") + c.found + "\t" + c.found + "\n");
    const CommandRun exported = fixture.run({"export", "data"});
    const std::string value = std::string("2 DATE ") + c.gedcom + "\r\n";
    // The event's tag is searched together with its date line, so a date under the wrong event is
    // not counted.
    EXPECT_EQ(occurrences(exported.output(), "1 BIRT\r\n" + value), 1U);
    EXPECT_EQ(occurrences(exported.output(), "1 DEAT\r\n" + value), 2U);
    EXPECT_EQ(occurrences(exported.output(), "1 MARR\r\n" + value), 1U);
  }
}

// The seven names are Ashdown, Lukas, Leeds, England, Tobias, Kell and Inès; Ashdown counts once
// though two people bear it. Both texts stop before the number of problems, which each test
// appends.
const std::string kCountsOfFamily = "Individuals: 3  Families: 1  Names: 7  Problems: ";
const std::string kCountsOfFamilyJson = R"({"individuals":3,"families":1,"names":7,"problems":)";

TEST(CheckCommandTest, ASoundDatabaseGivesItsCountsAndStatus0) {
  const GedcomCommandFixture fixture;
  const CommandRun text = fixture.run({"check", "data"});
  EXPECT_EQ(text.status, kExitDone) << text.errors();
  EXPECT_EQ(text.output(), kCountsOfFamily + "0\n");
  const CommandRun json = fixture.run({"check", "data", "--json"});
  EXPECT_EQ(json.status, kExitDone) << json.errors();
  EXPECT_EQ(json.output(), kCountsOfFamilyJson + "0}\n");
}

TEST(CheckCommandTest, NamesEachProblemInALineOrAJsonObjectAndEndsWithStatus1) {
  // One line of damage added to kFamily, then the problems expected as text and as JSON. One
  // damage can give two problems: with wife=99, RIN 3 still points to a marriage that no longer
  // names her, and the marriage points to an RIN that does not exist. RIN 2 is the husband of
  // couple 1, so making him its child makes him his own father.
  static const struct {
    const char* damage;
    const char* lines;
    const char* json;
  } cases[] = {
      {"damage indiv 1 parents=40",
       "RIN 1: the parents link 40 is beyond marr2.dat, whose last record is link 1\n",
       R"({"kind":"parents-link-beyond-file","rins":[1],"marriages":[40],"names":[],)"
       R"("message":"RIN 1: the parents link 40 is beyond marr2.dat, whose last record is link 1"})"
       "\n"},
      {"damage marr 1 wife=99",
       "RIN 3: the marriage link 1 names a marriage in which RIN 3 is neither husband nor wife\n"
       "marriage 1: the wife RIN 99 is above the highest RIN 3\n",
       R"({"kind":"not-in-own-marriage","rins":[3],"marriages":[1],"names":[],)"
       R"("message":"RIN 3: the marriage link 1 names a marriage in which RIN 3 is neither husband nor wife"})"
       "\n"
       R"({"kind":"spouse-above-highest-rin","rins":[99],"marriages":[1],"names":[],)"
       R"("message":"marriage 1: the wife RIN 99 is above the highest RIN 3"})"
       "\n"},
      {"child 2 of 1", "RIN 2 is their own ancestor: 2 -> 2, each a child of the next\n",
       R"({"kind":"own-ancestor","rins":[2,2],"marriages":[],"names":[],)"
       R"("message":"RIN 2 is their own ancestor: 2 -> 2, each a child of the next"})"
       "\n"},
      {"damage name 2 text=Zoë",
       "name tree: link 2 (\"Zoë\") stands on the lower side of the entry but sorts after \"NAME\"\n"
       "name tree: link 3 (\"England\") stands after link 2 (\"Zoë\") but sorts before it\n",
       R"({"kind":"name-tree-out-of-order","rins":[],"marriages":[],"names":[2],)"
       R"("message":"name tree: link 2 (\"Zoë\") stands on the lower side of the entry but sorts after )"
       R"(\"NAME\""})"
       "\n"
       R"({"kind":"name-tree-out-of-order","rins":[],"marriages":[],"names":[2,3],)"
       R"("message":"name tree: link 3 (\"England\") stands after link 2 (\"Zoë\") but sorts before it"})"
       "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    const GedcomCommandFixture fixture(std::string(kFamily) + c.damage + "\n");
    // Each problem takes one line of text, so the line feeds in the expected lines give the number
    // for the closing counts.
    const std::string problems = std::to_string(occurrences(c.lines, "\n"));
    const CommandRun text = fixture.run({"check", "data"});
    EXPECT_EQ(text.status, kExitAnswerIsNo);
    // The problems come first and the counts last. The damages change links or text but add no
    // records, so the counts stay those of kFamily.
    EXPECT_EQ(text.output(), c.lines + kCountsOfFamily + problems + "\n");
    const CommandRun json = fixture.run({"check", "data", "--json"});
    // The JSON form must end with the same status as the text form.
    EXPECT_EQ(json.status, kExitAnswerIsNo);
    EXPECT_EQ(json.output(), c.json + kCountsOfFamilyJson + problems + "}\n");
  }
}

// The sample with its links broken in the ways a damaged disk or a faulty program might break them.
TEST(CheckCommandTest, NamesEveryBrokenLinkOfADamagedSample) {
  // If the sample could not be opened, the text would be empty and the counts at the end of the
  // expected output would not match.
  std::ifstream in(GORVEN_SOURCE_DIR "/sample/family.txt");
  const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const GedcomCommandFixture fixture(sample + R"(
damage indiv 38 parents=300
damage indiv 12 marriage=1
damage indiv 2 parents=1
damage marr 20 wife=200
damage indiv 5 surname=900
)");
  const CommandRun check = fixture.run({"check", "data"});
  EXPECT_EQ(check.status, kExitAnswerIsNo);
  // Five damages give six problems, because wife=200 also leaves RIN 39 with a link to a marriage
  // that no longer names her. The order is not that of the damage lines: people by RIN, then
  // marriages, then loops of ancestors.
  EXPECT_EQ(check.output(),
            "RIN 5: the surname link 900 is beyond name2.dat, whose last record is link 83\n"
            "RIN 12: the marriage link 1 names a marriage in which RIN 12 is neither husband nor wife\n"
            "RIN 38: the parents link 300 is beyond marr2.dat, whose last record is link 20\n"
            "RIN 39: the marriage link 20 names a marriage in which RIN 39 is neither husband nor wife\n"
            "marriage 20: the wife RIN 200 is above the highest RIN 49\n"
            "RIN 2 is their own ancestor: 2 -> 2, each a child of the next\n"
            "Individuals: 49  Families: 20  Names: 82  Problems: 6\n");
}

}  // namespace
}  // namespace gorven::test
