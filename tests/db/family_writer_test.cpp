/*
 * Writes families as database files, reads them back through the database's own readers and
 * compares links, dates and names. A family is put together in code, parsed from a text
 * description or made by a builder; writeDatabase turns it into files in a temporary folder, and
 * open gives the Database to read. The files must therefore be written before a test opens them.
 * The parser and builder tests need no files: they look at the Family itself or at the ancestor
 * paths found from it. The sample is met both ways, as a description to parse and as a database
 * that must already be built.
 */
#include "tools/writer/family_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "db/dates.h"
#include "db/names.h"
#include "platform/base/cp437.h"
#include "tests/db/database_fixture.h"
#include "tests/support/families.h"
#include "tools/writer/family_builders.h"

namespace gorven::test {
namespace {

std::string sampleDescription() {
  // Binary mode keeps the bytes as they stand in the file. If the file can't be opened, nothing is
  // copied and the result is an empty text, so the failure shows only in the checks of the calling
  // test.
  std::ifstream in(std::string(GORVEN_SOURCE_DIR) + "/sample/family.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The writer's own tests give it families as it takes them from its callers.
class FamilyWriterTest : public DatabaseTest {
 protected:
  // The folder is created first because the writer is handed a path to write into. A failed ASSERT
  // leaves only this helper, not the test that called it, so a test goes on to open the database
  // even after a failed write.
  void writeFamily(const writer::Family& family) {
    std::filesystem::create_directories(folder.path());
    const Status status = writer::writeDatabase(family, folder.path());
    ASSERT_TRUE(status.ok()) << status.message();
  }
};

// Checks that every record below `link` holds a text in the tree's order and returns how many it holds.
int checkSubtree(const Database& db, int link, const std::string* low, const std::string* high, int depth) {
  // A link of zero or less is an absent branch and ends the recursion.
  if (link <= 0) return 0;
  // A balanced tree of fewer than 32768 texts is at most 15 levels deep.
  EXPECT_LT(depth, 15) << "the tree is not balanced";
  // EXPECT_LT only records the failure, so this return is what ends the descent when links form a
  // loop.
  if (depth >= 15) return 0;
  const NameRecord node = readName(db, link);
  const std::string key = upperName(trimName(node.nameText));
  // Both bounds may be equal to the key, because texts that differ only in case, such as "Name"
  // and "NAME", are stored apart but have the same key. A null bound means that side is still
  // open.
  EXPECT_TRUE(low == nullptr || !sortsBefore(key, *low)) << key;
  EXPECT_TRUE(high == nullptr || !sortsBefore(*high, key)) << key;
  // This node's key becomes the upper bound of its lower branch and the lower bound of its higher
  // branch, while the other bound is handed down unchanged. A text is thus checked against its
  // nearest bounds from above, not just against its parent. The pointers stay valid because key
  // lives until both calls have returned.
  return 1 + checkSubtree(db, node.lowerLink, low, &key, depth + 1) +
         checkSubtree(db, node.higherLink, &key, high, depth + 1);
}

// Names and places share one pool of texts, in which "Name" and "NAME" count as different. The two
// records beyond the eight texts are the header and the tree's entry at link 1. The entry's own
// text serves as the first bound for both halves, so it is not counted in held.
TEST_F(FamilyWriterTest, EveryDistinctTextIsStoredOnceInTreeOrder) {
  writer::Family family;
  for (const char* text : {"Smith", "Abel", "Zorn", "Smith", "Name", "NAME", "Nabel", "Ölberg", "Smith "}) {
    family.people.emplace_back();
    family.people.back().surname = text;
    family.people.back().birthPlace = {"Ulm", "", "Zorn"};
  }
  writeFamily(family);
  Database db = open();
  // Smith, Abel, Zorn, Name, NAME, Nabel, Ölberg, Ulm: "Smith " is stored as "Smith".
  EXPECT_EQ(nameRecordCount(db), 2u + 8u);
  const NameRecord entry = readName(db, 1);
  const std::string name = "NAME";
  int held = checkSubtree(db, entry.lowerLink, nullptr, &name, 0);
  held += checkSubtree(db, entry.higherLink, &name, nullptr, 0);
  EXPECT_EQ(held, 8);
  // RINs 1, 4 and 9 were given "Smith", "Smith" and "Smith ", which end up as one record. RIN 3
  // uses "Zorn" as surname and as third part of the birth place, again with one link, and the
  // empty second part is stored as link 0.
  EXPECT_EQ(readIndividual(db, Rin(1)).surnameLink, readIndividual(db, Rin(4)).surnameLink);
  EXPECT_EQ(readIndividual(db, Rin(1)).surnameLink, readIndividual(db, Rin(9)).surnameLink);
  EXPECT_EQ(readIndividual(db, Rin(3)).surnameLink, readIndividual(db, Rin(3)).birthPlaceLinks[2]);
  EXPECT_EQ(readIndividual(db, Rin(3)).birthPlaceLinks[1], 0);
}

// 32000 is just below 2^15 = 32768, so the depth limit of checkSubtree is put to use here: a tree
// with even one level too many fails.
TEST_F(FamilyWriterTest, TheTreeOfThirtyTwoThousandPeopleIsBalanced) {
  writeFamily(writer::manyIndividuals(32000));
  Database db = open();
  EXPECT_EQ(highestRin(db), 32000);
  const NameRecord entry = readName(db, 1);
  const std::string name = "NAME";
  const int held = checkSubtree(db, entry.lowerLink, nullptr, &name, 0) +
                   checkSubtree(db, entry.higherLink, &name, nullptr, 0);
  // The header and the entry make up the difference of two. A larger difference would mean a
  // stored text that no link of the tree reaches.
  EXPECT_EQ(static_cast<uint64_t>(held) + 2, nameRecordCount(db));
  const IndividualRecord last = readIndividual(db, Rin(32000));
  // Comparing links, not just texts, is right only while no other stored text has the same key;
  // otherwise the lookup could stop at that other record.
  EXPECT_EQ(findName(db, upperName(trimName(readName(db, last.surnameLink).nameText))), last.surnameLink);
}

// Couples 1 and 2 both name RIN 1, and the earlier one wins. RIN 3 appears only in couple 3. RIN 4
// carries an explicit choice of couple 2, set through index 3 because RINs count from 1 and the
// vector from 0.
TEST_F(FamilyWriterTest, MarriageLinksFollowTheChosenCoupleOrTheFirstNamingThePerson) {
  writer::Family family;
  family.people.resize(4);
  family.people[3].marriage = 2;
  family.couples = {writer::FamilyCouple{1, 2, {}, {}}, writer::FamilyCouple{1, 4, {}, {}},
                    writer::FamilyCouple{3, 4, {}, {}}};
  writeFamily(family);
  Database db = open();
  EXPECT_EQ(readIndividual(db, Rin(1)).marriageLink, 1);
  EXPECT_EQ(readIndividual(db, Rin(2)).marriageLink, 1);
  EXPECT_EQ(readIndividual(db, Rin(3)).marriageLink, 3);
  EXPECT_EQ(readIndividual(db, Rin(4)).marriageLink, 2);
}

TEST_F(FamilyWriterTest, DatesArePackedAsTheyAreStored) {
  // The four bytes hold, from the highest bit down, 12 bits of year, 5 of month, 5 of day, 2 of
  // qualifier and 8 of dual offset. For 1750, 2, 12, 2, 1 the year is 0x6D6, and 00010 01100 10 is
  // 0x132, which gives 6D 61 32 followed by 01. The last case fills each field to its limit, so a
  // field that spills into its neighbour or is cut short shows up.
  static const struct {
    writer::FamilyDate date;
    PackedDate bytes;
  } cases[] = {
      {{1850, 1, 5, 2, 0}, {0x73, 0xA0, 0x96, 0x00}},     {{1850, 0, 0, 1, 0}, {0x73, 0xA0, 0x01, 0x00}},
      {{1750, 2, 12, 2, 1}, {0x6D, 0x61, 0x32, 0x01}},    {{1900, 3, 0, 0, 0}, {0x76, 0xC1, 0x80, 0x00}},
      {{1800, 12, 1, 3, 0}, {0x70, 0x86, 0x07, 0x00}},    {{0, 0, 0, 2, 0}, {0x00, 0x00, 0x02, 0x00}},
      {{4095, 31, 31, 3, 255}, {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  writer::Family family;
  for (const auto& c : cases) {
    family.people.emplace_back();
    family.people.back().death = c.date;
  }
  writeFamily(family);
  Database db = open();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(readIndividual(db, Rin(static_cast<float>(i + 1))).deathDate, cases[i].bytes)
        << cases[i].date.year;
  }
}

// Each breakage changes one value of a family that is otherwise acceptable: two people and one
// couple. Some go one past what a field holds, such as 18 characters for a text of 17, month 32
// for 5 bits or year 4096 for 12. Others name a couple or person that isn't there, such as parents
// 2 or wife 3.
TEST(FamilyWriterFailureTest, FamiliesTheFilesCannotHoldAreRefused) {
  TempFolder folder;
  const std::function<void(writer::Family&)> breakages[] = {
      [](writer::Family& f) { f.people[0].surname = "Eighteen letters!!"; },
      [](writer::Family& f) { f.people[0].birth.month = 32; },
      [](writer::Family& f) { f.people[0].death.year = 4096; },
      [](writer::Family& f) { f.couples[0].date.dualOffset = 256; },
      [](writer::Family& f) { f.people[0].parents = 2; },
      [](writer::Family& f) { f.people[0].marriage = -1; },
      [](writer::Family& f) { f.couples[0].wife = 3; },
      [](writer::Family& f) { f.people.resize(32767); },
  };
  for (const auto& breakage : breakages) {
    // The family is built afresh for each breakage, so that a refusal can come only from the
    // change just made.
    writer::Family family;
    family.people.resize(2);
    family.people[0].surname = "Smith";
    family.couples.push_back(writer::FamilyCouple{1, 2, {}, {}});
    breakage(family);
    EXPECT_FALSE(writer::writeDatabase(family, folder.path()).ok());
  }
  // A refusal must leave no file behind, not even those for parts of the family that were in
  // order.
  EXPECT_TRUE(folder.listing().empty());
}

// The description also covers the loose parts of the syntax: an unclosed quote inside a comment
// line, indentation, blank lines, and values with and without quotes. "Bef", "Abt" and "Aft" give
// the qualifiers 0, 1 and 3, and a date without such a word gives 2. The second year of
// "1750/1751" is kept as its distance from the first, here 1.
TEST(FamilyParserTest, ADescriptionGivesPeopleCouplesAndChildren) {
  const char* description = R"(# a comment with a "quote
person 1 F surname="Müller" given="Anna" given2="Maria Luise" born="Abt 5 Jan 1850" bplace="Ulm||Württemberg"
  person 2 M surname=Müller died="12 Feb 1750/1751" dplace=Ulm marriage=1

person 3 ? given="Bo" born="5 1850" died="Bef Mar 1900"
couple 1 husband=2 wife=3 date="Aft 1 Dec 1800" place="A|B|C"
couple 2 wife=3
child 1 of 1
)";
  writer::Family family;
  ASSERT_TRUE(writer::parseFamily(description, &family).ok());
  ASSERT_EQ(family.people.size(), 3u);
  ASSERT_EQ(family.couples.size(), 2u);
  const writer::FamilyPerson& anna = family.people[0];
  EXPECT_EQ(anna.surname, "Müller");
  EXPECT_EQ(anna.given2, "Maria Luise");
  EXPECT_EQ(anna.sex, 'F');
  EXPECT_EQ(anna.parents, 1);
  EXPECT_EQ(anna.birthPlace, (std::array<std::string, 3>{"Ulm", "", "Württemberg"}));
  const writer::FamilyDate born = anna.birth;
  // The outer parentheses are needed: the macro would otherwise take the commas inside the braces
  // as separators of its own arguments.
  EXPECT_EQ((std::array{born.year, born.month, born.day, born.qualifier, born.dualOffset}),
            (std::array{1850, 1, 5, 1, 0}));
  const writer::FamilyDate died = family.people[1].death;
  EXPECT_EQ((std::array{died.year, died.month, died.day, died.qualifier, died.dualOffset}),
            (std::array{1750, 2, 12, 2, 1}));
  EXPECT_EQ(family.people[1].marriage, 1);
  EXPECT_EQ(family.people[1].deathPlace[0], "Ulm");
  EXPECT_EQ(family.people[2].sex, '?');
  // A day may stand without a month: "5 1850" is day 5 with month 0, not May.
  EXPECT_EQ(family.people[2].birth.day, 5);
  EXPECT_EQ(family.people[2].birth.month, 0);
  EXPECT_EQ(family.people[2].death.month, 3);
  EXPECT_EQ(family.people[2].death.qualifier, 0);
  EXPECT_EQ(family.couples[0].date.qualifier, 3);
  EXPECT_EQ(family.couples[0].place[2], "C");
  // A partner left out of the description is 0, which is no RIN.
  EXPECT_EQ(family.couples[1].husband, 0);
  EXPECT_EQ(family.couples[1].wife, 3);
}

TEST(FamilyParserTest, FaultyLinesAreRefusedWithTheirLineNumber) {
  // Beside plain syntax errors, the list holds values that are well formed but out of place: a
  // first person numbered 2, a second year before the first, a fourth part of a place, a number
  // too large for 16 bits, and the header's field "highest" on a record other than 0.
  static const char* faulty[] = {
      "person 2 M",
      "person 1 MM",
      "person 1 M surname=\"open",
      "person 1 M nickname=\"Bo\"",
      "person 1 M born=\"5 Janu 1850\"",
      "person 1 M born=\"1850/1849\"",
      "person 1 M born=\"32 Jan 1850\"",
      "person 1 M born=\"Jan\"",
      "person 1 M bplace=\"a|b|c|d\"",
      "person 1 M marriage=x",
      "couple 1 husband=1\nchild 1 of 2",
      "child 1 of 1",
      "spouse 1 2",
      "damage indiv 1",
      "damage indiv 1 nickname=3",
      "damage marr 1 surname=3",
      "damage indiv x parents=3",
      "damage indiv 1 parents=70000",
      "damage indiv 1 sex=MM",
      "damage indiv 1 highest=5",
      "damage name 2 text=\"Eighteen letters!!\"",
  };
  for (const char* line : faulty) {
    writer::Family family;
    const Status status = writer::parseFamily(std::string("# first\n") + line, &family);
    EXPECT_FALSE(status.ok()) << line;
    if (std::string(line).find('\n') == std::string::npos) {
      EXPECT_EQ(status.message().rfind("line 2: ", 0), 0u) << status.message();
    }
  }
}

// Damage values aren't held against the family: parents 40 and surname 5000 are written though no
// such records exist. That lets other tests make broken databases from a description. The text
// "Zz" is still padded to 17 characters, and lower=2 on name 2 makes that record point to itself.
TEST_F(FamilyWriterTest, DamageLinesOverwriteTheFieldsTheyName) {
  write(R"(person 1 M surname="Abel" given="Bo"
person 2 F surname="Zorn"
couple 1 husband=1 wife=2 place="Ulm"
damage indiv 0 highest=" 9999"
damage indiv 1 parents=40 marriage=-1 sex=X surname=5000
damage marr 1 husband=32767 place=-2
damage name 2 text="Zz" lower=2
)");
  Database db = open();
  EXPECT_EQ(highestRin(db), 9999);
  const IndividualRecord abel = readIndividual(db, Rin(1));
  EXPECT_EQ(abel.parentsLink, 40);
  EXPECT_EQ(abel.marriageLink, -1);
  EXPECT_EQ(abel.sex, 'X');
  EXPECT_EQ(abel.surnameLink, 5000);
  EXPECT_EQ(readMarriage(db, 1).husbandRin.value(), 32767);
  EXPECT_EQ(readMarriage(db, 1).marriagePlaceLinks[0], -2);
  EXPECT_EQ(readName(db, 2).nameText, "Zz" + std::string(15, ' '));
  EXPECT_EQ(readName(db, 2).lowerLink, 2);
}

// The parser accepts a damage line for a couple that doesn't exist; the refusal comes from the
// writer, and again before any file appears.
TEST(FamilyWriterFailureTest, DamageToARecordTheFileLacksIsRefused) {
  TempFolder folder;
  writer::Family family;
  ASSERT_TRUE(writer::parseFamily("person 1 M\ndamage marr 1 husband=1\n", &family).ok());
  EXPECT_FALSE(writer::writeDatabase(family, folder.path()).ok());
  EXPECT_TRUE(folder.listing().empty());
}

TEST(SampleFamilyTest, TheSampleHoldsWhatItPromises) {
  writer::Family family;
  const Status status = writer::parseFamily(sampleDescription(), &family);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_GE(family.people.size(), 40u);
  EXPECT_LE(family.people.size(), 60u);
  std::set<int> qualifiers;
  bool dualYear = false, dayWithoutMonth = false, twoGivenNames = false, unknown = false;
  for (const auto& person : family.people) {
    for (const auto& date : {person.birth, person.death}) {
      // A date without a year is no date, so its qualifier must not count towards the four the
      // sample has to show.
      if (date.year != 0) qualifiers.insert(date.qualifier);
      dualYear = dualYear || date.dualOffset != 0;
      dayWithoutMonth = dayWithoutMonth || (date.day != 0 && date.month == 0);
    }
    twoGivenNames = twoGivenNames || !person.given2.empty();
    unknown = unknown || person.surname == "UNKNOWN";
  }
  EXPECT_EQ(qualifiers, (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(dualYear && dayWithoutMonth && twoGivenNames && unknown);
  bool missingFather = false, missingMother = false;
  for (const auto& couple : family.couples) {
    missingFather = missingFather || couple.husband == 0;
    missingMother = missingMother || couple.wife == 0;
  }
  EXPECT_TRUE(missingFather && missingMother);
  for (const char* letters : {"ü", "é", "ß"}) {
    EXPECT_NE(sampleDescription().find(letters), std::string::npos) << letters;
  }
}

// How many generations the paths reach.
int generationCount(const std::vector<AncestorPath>& paths) {
  // The base individual's own path has generation 1, so an empty list gives 0 and a person without
  // parents 1.
  int generations = 0;
  for (const AncestorPath& path : paths) generations = std::max(generations, path.generation);
  return generations;
}

TEST(SampleFamilyTest, TheBaseIndividualHasARichAncestryWithACousinMarriage) {
  // Paths are counted, not people. An ancestor reached through two lines appears once for each,
  // which is why RIN 16 is expected twice and why the total depends on the sample's exact family
  // ties.
  const std::vector<AncestorPath> paths = ancestorPaths(sampleDescription(), 1);
  EXPECT_GE(generationCount(paths), 7);
  EXPECT_EQ(paths.size(), 47u);
  // Xaver, the grandfather of both cousins
  EXPECT_EQ(
      std::count_if(paths.begin(), paths.end(), [](const AncestorPath& path) { return path.rin == 16; }), 2);
}

TEST_F(FamilyWriterTest, TheSampleDatabaseIsWrittenAtBuildTime) {
  // The database is opened from the build's sample folder, not from the fixture's own; only the
  // fixture's file access is used.
  Database db = openDatabase(*files, std::string(GORVEN_SAMPLE_DIR) + "/");
  EXPECT_EQ(highestRin(db), 49);
  const IndividualRecord base = readIndividual(db, Rin(1));
  EXPECT_EQ(chartName(db, base.surnameLink).text(), "Ambrunner");
  EXPECT_EQ(chartName(db, base.givenName2Link).text(), "Emil");
  EXPECT_EQ(formatDate(base.birthDate), " 14 Mar 1962");
  // Stored names are in code page 437, so a name with an umlaut has to be converted before it can
  // match the UTF-8 literal.
  EXPECT_EQ(cp437ToUtf8(chartName(db, readIndividual(db, Rin(2)).givenName1Link).text()), "Günther");
  EXPECT_EQ(findName(db, "AMBRUNNER"), base.surnameLink);
}

// The family has 1 + 2 * 10 people, yet an ancestor is reached anew through each line of descent.
// Code that walks all paths thus does exponential work on a tiny family.
TEST(FamilyBuildersTest, ACollapsingAncestryDoublesItsPathsEveryGeneration) {
  const writer::Family family = writer::collapsingAncestry(10);
  EXPECT_EQ(family.people.size(), 21u);
  const std::vector<AncestorPath> paths = ancestorPaths(family, 1);
  EXPECT_EQ(generationCount(paths), 11);
  EXPECT_EQ(paths.size(), 2047u);  // 1 + 2 + 4 + ... + 1024
}

TEST(FamilyBuildersTest, ManyIndividualsFormOneFullPedigree) {
  const writer::Family family = writer::manyIndividuals(1000);
  ASSERT_EQ(family.people.size(), 1000u);
  const std::vector<AncestorPath> paths = ancestorPaths(family, 1);
  EXPECT_EQ(paths.size(), 1000u);
  // The RINs follow the numbering of the pedigree, so a person's place in the chart can be read
  // from the RIN.
  for (const AncestorPath& path : paths) EXPECT_EQ(path.number, path.rin);
  EXPECT_EQ(family.people[1].surname, family.people[0].surname);
  EXPECT_NE(family.people[2].surname, family.people[0].surname);
}

}  // namespace
}  // namespace gorven::test
