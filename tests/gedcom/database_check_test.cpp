/*
 * Runs the database check over small families written to disk and compares what it reports with
 * what was put wrong in them. In the table-driven part a sound family gets a few extra lines, is
 * written and opened, and the check hands each problem to a callback that collects it. The counts
 * it returns are compared separately, so the callback and the totals have to agree. The last test
 * builds its family in memory instead, to get an ancestry whose paths are far too many to follow
 * one by one.
 */
#include "gedcom/database_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/db/database_fixture.h"
#include "tools/writer/family_builders.h"

namespace gorven::test {
namespace {

// A sound family: RIN 1 is the child of RIN 2 and RIN 3. Its texts ABEL, ASHDOWN and KELL lie below the
// tree's entry as links 2, 3 (the root of that side) and 4, TOM above it as link 5.
constexpr const char* kFamily = R"(
person 1 M surname="Ashdown" given="Tom"
person 2 M surname="Ashdown" given="Abel"
person 3 F surname="Kell"
couple 1 husband=2 wife=3 date="1849"
child 1 of 1
)";

// Writes a variation of the sound family, runs the check on it and keeps the reported problems for
// the test to look at.
class DatabaseCheckTest : public DatabaseTest {
 protected:
  // `damage` holds further lines of the family description. kFamily ends with a line break, so
  // they start on a line of their own; an empty string leaves the family sound.
  CheckCounts check(const std::string& damage) {
    write(kFamily + damage);
    // One test calls this many times, so the problems of the call before must go, or the count of
    // exactly one per case would fail from the second case on.
    problems.clear();
    return checkDatabase(open(), [&](const Problem& problem) { problems.push_back(problem); });
  }

  // Holds the problems of the latest check() only, in the order they were reported.
  std::vector<Problem> problems;
};

// The names are four, not five: Ashdown is stored once for both men, and link 1, the tree's entry,
// is not counted.
TEST_F(DatabaseCheckTest, ASoundDatabaseHasNoProblemsAndItsCounts) {
  const CheckCounts counts = check("");
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(counts.individuals, 3);
  EXPECT_EQ(counts.families, 1);
  EXPECT_EQ(counts.names, 4);
  EXPECT_EQ(counts.problems, 0);
}

// A blank is how the files say that the sex is not known.
TEST_F(DatabaseCheckTest, ABlankSexIsNoProblem) {
  check("person 4 \" \" surname=Lone");
  // The message is built only when the expectation fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(problems.empty()) << problems.front().message;
}

// Each case breaks one thing and must yield exactly one problem, so a fault may not set off a
// second report. Where a new couple is to be damaged it also gets a date, because a bare "couple
// 2" is an empty marriage record and would be a different case.
TEST_F(DatabaseCheckTest, EveryBrokenLinkIsNamed) {
  static const struct {
    std::string damage;
    ProblemKind kind;
    // For a loop this is the path from child to parent with its start repeated at the end: {1, 2,
    // 1}. RIN 1 is a child of RIN 2, and couple 2 makes RIN 2 a child of RIN 1.
    std::vector<int> rins;
    // A broken link is given with the value found, even where no such record exists: {40} or {-4}.
    std::vector<int> marriages;
    // For a broken or looping tree link, the record holding the link comes first and its target
    // second: {2, 300}. For two texts out of order, the links stand in tree order: {2, 3}, as
    // "Bäch" comes before "Ashdown" there.
    std::vector<int> names;
    std::string message;
  } cases[] = {
      {"damage indiv 1 parents=40",
       ProblemKind::kParentsLinkBeyondFile,
       {1},
       {40},
       {},
       "RIN 1: the parents link 40 is beyond marr2.dat, whose last record is link 1"},
      {"couple 2\nchild 1 of 2",
       ProblemKind::kParentsLinkToEmpty,
       {1},
       {2},
       {},
       "RIN 1: the parents link 2 names an empty marriage record"},
      {"damage indiv 2 marriage=40",
       ProblemKind::kMarriageLinkBeyondFile,
       {2},
       {40},
       {},
       "RIN 2: the marriage link 40 is beyond marr2.dat, whose last record is link 1"},
      {"couple 2\ndamage indiv 2 marriage=2",
       ProblemKind::kMarriageLinkToEmpty,
       {2},
       {2},
       {},
       "RIN 2: the marriage link 2 names an empty marriage record"},
      {"couple 2 husband=1\ndamage indiv 2 marriage=2",
       ProblemKind::kNotInOwnMarriage,
       {2},
       {2},
       {},
       "RIN 2: the marriage link 2 names a marriage in which RIN 2 is neither husband nor wife"},
      {"couple 2 date=1900\ndamage marr 2 wife=99",
       ProblemKind::kSpouseAboveHighestRin,
       {99},
       {2},
       {},
       "marriage 2: the wife RIN 99 is above the highest RIN 3"},
      {"person 4 M\ncouple 2 date=1900\ndamage marr 2 husband=4",
       ProblemKind::kSpouseEmptySlot,
       {4},
       {2},
       {},
       "marriage 2: the husband RIN 4 is an empty slot"},
      {"couple 2 husband=1\nchild 2 of 2",
       ProblemKind::kOwnAncestor,
       {1, 2, 1},
       {},
       {},
       "RIN 1 is their own ancestor: 1 -> 2 -> 1, each a child of the next"},
      {"child 3 of 1",
       ProblemKind::kOwnAncestor,
       {3, 3},
       {},
       {},
       "RIN 3 is their own ancestor: 3 -> 3, each a child of the next"},
      {"damage indiv 1 given=500",
       ProblemKind::kNameLinkBeyondFile,
       {1},
       {},
       {500},
       "RIN 1: the first given name link 500 is beyond name2.dat, whose last record is link 5"},
      {"damage indiv 3 dplace=600",
       ProblemKind::kNameLinkBeyondFile,
       {3},
       {},
       {600},
       "RIN 3: the death place's first piece link 600 is beyond name2.dat, whose last record is link 5"},
      {"damage marr 1 place=500",
       ProblemKind::kNameLinkBeyondFile,
       {},
       {1},
       {500},
       "marriage 1: the marriage place's first piece link 500 is beyond name2.dat, whose last record is link "
       "5"},
      {"person 4 X surname=Lone",
       ProblemKind::kUnknownSex,
       {4},
       {},
       {},
       "RIN 4: the sex is \"X\", neither M nor F"},
      {"damage indiv 3 sex=\x7F",
       ProblemKind::kUnknownSex,
       {3},
       {},
       {},
       "RIN 3: the sex is code 127, neither M nor F"},
      {"damage name 2 text=Bäch",
       ProblemKind::kNameTreeOutOfOrder,
       {},
       {},
       {2, 3},
       "name tree: link 3 (\"Ashdown\") stands after link 2 (\"Bäch\") but sorts before it"},
      {"damage name 5 text=Abe",
       ProblemKind::kNameTreeOutOfOrder,
       {},
       {},
       {5},
       "name tree: link 5 (\"Abe\") stands on the higher side of the entry but does not sort after \"NAME\""},
      {"damage name 4 lower=3",
       ProblemKind::kNameTreeLoop,
       {},
       {},
       {4, 3},
       "name tree: the lower link 3 of link 4 leads to a record the tree reached before"},
      {"damage name 1 higher=1",
       ProblemKind::kNameTreeLoop,
       {},
       {},
       {1, 1},
       "name tree: the higher link 1 of link 1 leads to a record the tree reached before"},
      {"damage name 2 higher=300",
       ProblemKind::kNameLinkBeyondFile,
       {},
       {},
       {2, 300},
       "name tree: the higher link 300 of link 2 is beyond name2.dat, whose last record is link 5"},
      {"damage indiv 0 highest=9",
       ProblemKind::kHighestRinBeyondFile,
       {},
       {},
       {},
       "indiv2.dat: the highest RIN 9 is beyond its last record, the record of RIN 3"},
      {"damage indiv 1 surname=-1",
       ProblemKind::kNegativeLink,
       {1},
       {},
       {-1},
       "RIN 1: the surname link -1 is negative and leads nowhere"},
      {"person 4 M\ndamage indiv 4 given2=-2",
       ProblemKind::kNegativeLink,
       {4},
       {},
       {-2},
       "RIN 4: the second given name link -2 is negative and leads nowhere"},
      {"damage indiv 3 parents=-4",
       ProblemKind::kNegativeLink,
       {3},
       {-4},
       {},
       "RIN 3: the parents link -4 is negative and leads nowhere"},
      {"damage indiv 2 marriage=-7",
       ProblemKind::kNegativeLink,
       {2},
       {-7},
       {},
       "RIN 2: the marriage link -7 is negative and leads nowhere"},
      {"damage indiv 1 bplace=-300",
       ProblemKind::kNegativeLink,
       {1},
       {},
       {-300},
       "RIN 1: the birth place's first piece link -300 is negative and leads nowhere"},
      {"damage marr 1 place=-2",
       ProblemKind::kNegativeLink,
       {},
       {1},
       {-2},
       "marriage 1: the marriage place's first piece link -2 is negative and leads nowhere"},
      {"couple 2 date=1900\ndamage marr 2 husband=-6",
       ProblemKind::kNegativeLink,
       {-6},
       {2},
       {},
       "marriage 2: the husband RIN -6 is negative and names nobody"},
      {"damage name 1 lower=-32768",
       ProblemKind::kNegativeLink,
       {},
       {},
       {1, -32768},
       "name tree: the lower link -32768 of link 1 is negative and leads nowhere"},
  };
  for (const auto& c : cases) {
    const CheckCounts counts = check(c.damage);
    // Stops the whole test at a wrong count, since problems[0] below needs an element.
    ASSERT_EQ(problems.size(), 1u) << c.damage << (problems.empty() ? "" : "\n" + problems[0].message);
    const Problem& found = problems[0];
    EXPECT_EQ(found.kind, c.kind) << c.damage << ": " << problemKindName(found.kind);
    EXPECT_EQ(found.rins, c.rins) << c.damage;
    EXPECT_EQ(found.marriages, c.marriages) << c.damage;
    EXPECT_EQ(found.names, c.names) << c.damage;
    EXPECT_EQ(found.message, c.message) << c.damage;
    EXPECT_EQ(counts.problems, 1) << c.damage;
  }
}

// 60 generations hold 2^61 paths, and a couple above the top whose husband is the base closes 2^60 loops
// through him; the walk visits each individual once and names the loop it meets first.
TEST_F(DatabaseCheckTest, ACollapsingAncestryIsWalkedOnceAndItsLoopNamed) {
  // One person and 60 couples above: RIN 1 is the base, and generation g has father 2g and mother
  // 2g + 1, up to 120 and 121.
  writer::Family family = writer::collapsingAncestry(60);
  // RIN 1 as husband and no wife, so the loops close through him alone.
  family.couples.push_back(writer::FamilyCouple{1, 0, {}, {}});
  // Must follow the push_back: couples are numbered from 1, so the new size is the number of the
  // couple just added. People are numbered from 1 too, hence index 119 for RIN 120.
  family.people[119].parents = static_cast<int>(family.couples.size());  // RIN 120, the top father
  std::filesystem::create_directories(folder.path());
  ASSERT_TRUE(writer::writeDatabase(family, folder.path()).ok());
  std::vector<Problem> found;
  const CheckCounts counts = checkDatabase(open(), [&](const Problem& problem) { found.push_back(problem); });
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kind, ProblemKind::kOwnAncestor);
  // The expected loop takes the husband's side at each step: 1, 2, 4 and so on to 120, then 1
  // again, 62 entries in all. A walk that tried wives first would meet a different loop.
  std::vector<int> fathers = {1};
  for (int rin = 2; rin <= 120; rin += 2) fathers.push_back(rin);
  fathers.push_back(1);
  EXPECT_EQ(found[0].rins, fathers);
  // 1 + 2 * 60 people, each counted once however many paths lead to them.
  EXPECT_EQ(counts.individuals, 121);
}

}  // namespace
}  // namespace gorven::test
