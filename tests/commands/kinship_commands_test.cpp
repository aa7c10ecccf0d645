// relate and inbreeding: exact coefficients of known families, the names of relationships, and people
// related by marriage only, not at all, or through a loop of the parents links.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_failure.h"
#include "tests/commands/command_run.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {
namespace {

// Each part a family of its own: the child of full siblings (5), of first cousins (14), of double first
// cousins (25), of half siblings (31), of an uncle and his niece (38); a founding couple (39, 40) with a
// line of seven generations down from their son (41 to 47) and one of five from their daughter (48 to
// 52); and two men who are each other's fathers (54, 55).
constexpr const char* kFamily = R"(
person 1 M surname="Ahlgren" given="Per"
person 2 F surname="Berg" given="Alva"
person 3 M surname="Ahlgren" given="Sven"
person 4 F surname="Ahlgren" given="Saga"
person 5 M surname="Ahlgren" given="Xel"
person 6 M surname="Carr" given="Gus"
person 7 F surname="Dunn" given="Gina"
person 8 M surname="Carr" given="Cal"
person 9 F surname="Carr" given="Cora"
person 10 F surname="Eld" given="Wilma"
person 11 M surname="Falk" given="Hal"
person 12 M surname="Carr" given="Kurt"
person 13 F surname="Falk" given="Kim"
person 14 M surname="Carr" given="Xan"
person 15 M surname="Gray" given="Abe"
person 16 F surname="Hahn" given="Ada"
person 17 M surname="Ives" given="Art"
person 18 F surname="Jaro" given="Amy"
person 19 M surname="Gray" given="Ben"
person 20 F surname="Gray" given="Bea"
person 21 M surname="Ives" given="Bob"
person 22 F surname="Ives" given="Bel"
person 23 M surname="Gray" given="Dan"
person 24 F surname="Ives" given="Dot"
person 25 M surname="Gray" given="Xio"
person 26 M surname="Kell" given="Max"
person 27 F surname="Lund" given="Vera"
person 28 F surname="Moss" given="Vida"
person 29 M surname="Kell" given="Hans"
person 30 F surname="Kell" given="Hedy"
person 31 M surname="Kell" given="Xu"
person 32 M surname="Nord" given="Quin"
person 33 F surname="Olm" given="Queenie"
person 34 M surname="Nord" given="Ulf"
person 35 F surname="Nord" given="Stina"
person 36 M surname="Pike" given="Tom"
person 37 F surname="Pike" given="Nina"
person 38 M surname="Nord" given="Xavi"
person 39 M surname="Lind" given="Rolf"
person 40 F surname="Roos" given="Rut"
person 41 M surname="Lind" given="Lars"
person 42 M surname="Lind" given="Leo"
person 43 M surname="Lind" given="Lev"
person 44 M surname="Lind" given="Lok"
person 45 M surname="Lind" given="Lum"
person 46 F surname="Lind" given="Lea"
person 47 M surname="Lind" given="Loke"
person 48 F surname="Lind" given="Maj"
person 49 F surname="Lind" given="Mia"
person 50 M surname="Lind" given="Mats"
person 51 F surname="Lind" given="Moa"
person 52 M surname="Lind" given="Mio"
person 53 M surname="Sand" given="Otto"
person 54 M surname="Zorn" given="Zeb"
person 55 M surname="Zorn" given="Zak"
person 56 F surname="Zorn" given="Zia"
couple 1 husband=1 wife=2
couple 2 husband=3 wife=4
couple 3 husband=6 wife=7
couple 4 husband=8 wife=10
couple 5 husband=11 wife=9
couple 6 husband=12 wife=13
couple 7 husband=15 wife=16
couple 8 husband=17 wife=18
couple 9 husband=19 wife=22
couple 10 husband=21 wife=20
couple 11 husband=23 wife=24
couple 12 husband=26 wife=27
couple 13 husband=26 wife=28
couple 14 husband=29 wife=30
couple 15 husband=32 wife=33
couple 16 husband=36 wife=35
couple 17 husband=34 wife=37
couple 18 husband=39 wife=40
couple 19 husband=41
couple 20 husband=42
couple 21 husband=43
couple 22 husband=44
couple 23 husband=45
couple 24 wife=46
couple 25 wife=48
couple 26 wife=49
couple 27 husband=50
couple 28 wife=51
couple 29 husband=55 wife=56
couple 30 husband=54 wife=56
couple 31 husband=53 wife=2
child 3 of 1
child 4 of 1
child 5 of 2
child 8 of 3
child 9 of 3
child 12 of 4
child 13 of 5
child 14 of 6
child 19 of 7
child 20 of 7
child 21 of 8
child 22 of 8
child 23 of 9
child 24 of 10
child 25 of 11
child 29 of 12
child 30 of 13
child 31 of 14
child 34 of 15
child 35 of 15
child 37 of 16
child 38 of 17
child 41 of 18
child 48 of 18
child 42 of 19
child 43 of 20
child 44 of 21
child 45 of 22
child 46 of 23
child 47 of 24
child 49 of 25
child 50 of 26
child 51 of 27
child 52 of 28
child 54 of 29
child 55 of 30
)";

// Every test that uses this fixture finds the families above under the name "data", which its
// argument lists pass on. Nothing is kept from one run to the next: each CommandRun carries the
// status, output and errors of its own run, so one fixture serves a whole table of cases.
struct KinshipFixture : RunFixture {
  KinshipFixture() { writeData(kFamily); }
  CommandRun run(const std::vector<std::string>& arguments) const {
    return CommandRun(work.path(), arguments);
  }
  // The line of the output that starts with `label`, without it.
  std::string valueAfter(const std::vector<std::string>& arguments, const std::string& label) const {
    // Copied, because the CommandRun is a temporary that ends with this statement, while the
    // offsets below index the text.
    const std::string output = run(arguments).output();
    // The first occurrence anywhere in the output counts, so a label must be one that no earlier
    // line contains.
    const size_t start = output.find(label);
    // A missing label gives back the label and the whole output, which equals no expected value,
    // so the failed comparison shows what the command printed instead.
    if (start == std::string::npos) return "no '" + label + "' in: " + output;
    const size_t end = output.find('\n', start);
    // After "Xan CARR (14)" and its newline the label starts at 14 and is 24 long, and the line
    // ends at 51: 51 - 14 - 24 = 13 characters, "1/16 (6.250%)". Without a closing newline `end`
    // is npos, the count is larger than what remains, and substr stops at the end of the text.
    return output.substr(start + label.size(), end - start - label.size());
  }
};

// A person's inbreeding is the kinship of the parents: each common ancestor adds 1/2 to the power
// of the links up from the father, plus those up from the mother, plus one. Full siblings share
// two ancestors at 1 and 1 links, 2 x 1/8 = 1/4; first cousins two at 2 and 2, 2 x 1/32 = 1/16;
// double first cousins four of these, 1/8; half siblings one at 1 and 1, 1/8; uncle and niece two
// at 1 and 2, 2 x 1/16 = 1/8.
TEST(KinshipCommandsTest, GivesTheKnownCoefficientsExactly) {
  // Sven (3) is both father of Xel (5) and brother of Xel's mother, so their kinship is half of
  // his kinship with himself and with his sister: (1/2 + 1/4) / 2 = 3/8. Xel with himself gives (1
  // + 1/4) / 2 = 5/8, yet the coefficient of relationship stays at 100%, since it is scaled by the
  // inbreeding of both: 2 x 5/8 / (5/4) = 1.
  static const struct {
    std::vector<std::string> arguments;
    const char* label;
    const char* value;
  } cases[] = {
      {{"inbreeding", "data", "--base", "5"}, "Inbreeding coefficient: ", "1/4 (25.00%)"},    // full siblings
      {{"inbreeding", "data", "--base", "14"}, "Inbreeding coefficient: ", "1/16 (6.250%)"},  // first cousins
      {{"inbreeding", "data", "--base", "25"}, "Inbreeding coefficient: ", "1/8 (12.50%)"},   // double first
      {{"inbreeding", "data", "--base", "31"}, "Inbreeding coefficient: ", "1/8 (12.50%)"},   // half siblings
      {{"inbreeding", "data", "--base", "38"}, "Inbreeding coefficient: ", "1/8 (12.50%)"},   // uncle, niece
      {{"inbreeding", "data", "--base", "3"}, "Inbreeding coefficient: ", "0 (0%)"},
      {{"relate", "data", "32", "37"}, "Kinship coefficient: ", "1/8 (12.50%)"},  // grandparent
      {{"relate", "data", "3", "5"}, "Kinship coefficient: ", "3/8 (37.50%)"},    // father and uncle
      {{"relate", "data", "5", "5"}, "Kinship coefficient: ", "5/8 (62.50%)"},    // themself
      {{"relate", "data", "5", "5"}, "Coefficient of relationship: ", "100.0%"},
      {{"relate", "data", "3", "4"}, "Coefficient of relationship: ", "50.00%"},
      {{"relate", "data", "1", "39"}, "Kinship coefficient: ", "0 (0%)"},  // strangers
  };
  const KinshipFixture fixture;
  for (const auto& c : cases) {
    // The message reads arguments[2] and arguments[3], so each row needs at least four arguments:
    // the option and its RIN for inbreeding, the two people for relate.
    EXPECT_EQ(fixture.valueAfter(c.arguments, c.label), c.value) << c.arguments[2] << " " << c.arguments[3];
  }
  // The largest coefficient comes first and people at 0 are left out. The three at 1/8 stand in an
  // order that their RINs and their surnames both give, so this data does not tell which of the
  // two decides. Only the output is compared: the loop of 54 and 55 in the same data shows in the
  // errors and the status, which NamesALoopOfTheParentsLinks checks.
  EXPECT_EQ(fixture.run({"inbreeding", "data", "--all"}).output(),
            "5\tAHLGREN, Xel\t1/4\t25.00%\n25\tGRAY, Xio\t1/8\t12.50%\n31\tKELL, Xu\t1/8\t12.50%\n"
            "38\tNORD, Xavi\t1/8\t12.50%\n14\tCARR, Xan\t1/16\t6.250%\n");
}

TEST(KinshipCommandsTest, TellsWhatEachCommonAncestorAdds) {
  // Gus and Gina are each two links above both parents of Xan, 1/32 apiece, and the contributions
  // add up to the coefficient: 2/32 = 1/16. The temporary fixture is gone after this statement;
  // the checks below need only the CommandRun.
  const CommandRun inbreeding = KinshipFixture().run({"inbreeding", "data", "--base", "14"});
  EXPECT_EQ(inbreeding.status, kExitDone);
  EXPECT_EQ(inbreeding.output(),
            "Xan CARR (14)\nInbreeding coefficient: 1/16 (6.250%)\n\n"
            "What each common ancestor of the father and the mother adds, the most first:\n"
            "  1/32 (3.125%)  Gus CARR (6)\n  1/32 (3.125%)  Gina DUNN (7)\n");
  // The exact fractions are JSON strings and the decimals beside them numbers, so a reader of the
  // JSON loses no precision. Names stand here as "SURNAME, Given", unlike the "Given SURNAME
  // (RIN)" of the text.
  const CommandRun json = KinshipFixture().run({"inbreeding", "data", "--base", "5", "--json"});
  EXPECT_EQ(
      json.output(),
      "{\"person\":{\"rin\":5,\"name\":\"AHLGREN, Xel\"},\"inbreeding\":\"1/4\",\"inbreedingDecimal\":0.25,"
      "\"contributions\":[{\"ancestor\":{\"rin\":1,\"name\":\"AHLGREN, Per\"},\"contribution\":\"1/8\","
      "\"contributionDecimal\":0.125},{\"ancestor\":{\"rin\":2,\"name\":\"BERG, Alva\"},"
      "\"contribution\":\"1/8\",\"contributionDecimal\":0.125}]}\n");
}

// The term says what the first person is to the second, so swapping 41 and 48 turns brother into
// sister. For cousins the shorter way up to the common couple, less one, gives the degree, and the
// difference of the two ways gives the removes: 46 is six links below 39 and 40, and 51 is four,
// hence third cousin (4 - 1) twice removed (6 - 4). Rolf (39) is seven links above 47: three make
// a great-grandfather, so seven make the 5th.
TEST(KinshipCommandsTest, NamesTheNearestRelationship) {
  static const struct {
    const char* a;
    const char* b;
    const char* term;
  } cases[] = {
      {"41", "48", "brother"},
      {"48", "41", "sister"},
      {"29", "30", "half-brother"},
      {"42", "49", "first cousin"},
      {"23", "24", "double first cousin"},
      {"43", "50", "second cousin"},
      {"44", "51", "third cousin"},
      {"42", "50", "first cousin once removed"},
      {"46", "51", "third cousin twice removed"},
      {"41", "49", "uncle"},
      {"48", "42", "aunt"},
      {"41", "50", "great-uncle"},
      {"41", "51", "2nd great-uncle"},
      {"49", "41", "niece"},
      {"50", "41", "grandnephew"},
      {"51", "41", "great-grandniece"},
      {"40", "41", "mother"},
      {"41", "39", "son"},
      {"39", "43", "great-grandfather"},
      {"39", "47", "5th great-grandfather"},
      {"47", "39", "5th great-grandson"},
  };
  const KinshipFixture fixture;
  for (const auto& c : cases) {
    const CommandRun relate = fixture.run({"relate", "data", c.a, c.b});
    EXPECT_EQ(relate.status, kExitDone) << c.a << " " << c.b;
    // Only the first line names the nearest relationship; the lists after it may hold other terms.
    const std::string first = relate.output().substr(0, relate.output().find('\n'));
    const size_t is = first.find(" is the ");
    // Sought from `is` on, so that nothing before the term can end it.
    const size_t of = first.find(" of ", is);
    // " is the " has 8 characters. In "Lars LIND (41) is the brother of ..." it starts at 14 and "
    // of " at 29, which leaves 29 - 14 - 8 = 7 characters, "brother". Where the phrase is missing,
    // the whole first line is compared, so that the failure shows it.
    EXPECT_EQ(is == std::string::npos ? first : first.substr(is + 8, of - is - 8), c.term)
        << c.a << " " << c.b;
  }
}

TEST(KinshipCommandsTest, ShowsEveryRelationshipAndTheShortestLines) {
  // One person is asked by name and the other by RIN, and both must be found. Their fathers and
  // mothers are two pairs of siblings crosswise, so four grandparents are shared: 4 x 1/32 = 1/8
  // kinship, and twice that, 25%, as relationship. In the lines "->" goes up to a parent and "<-"
  // comes down to a child.
  const CommandRun relate = KinshipFixture().run({"relate", "data", "Gray, Dan", "24", "--lines", "2"});
  EXPECT_EQ(relate.status, kExitDone);
  EXPECT_EQ(relate.output(),
            "Dan GRAY (23) is the double first cousin of Dot IVES (24).\n\n"
            "Relationships, nearest first:\n"
            "  first cousin, through Abe GRAY (15) and Ada HAHN (16): 2 and 2 links, 1 x 1 lines\n"
            "  first cousin, through Art IVES (17) and Amy JARO (18): 2 and 2 links, 1 x 1 lines\n\n"
            "Common ancestors: 4\n"
            "Kinship coefficient: 1/8 (12.50%)\n"
            "Coefficient of relationship: 25.00%\n\n"
            "Shortest lines:\n"
            "  Dan GRAY (23) -> Ben GRAY (19) -> Abe GRAY (15) and Ada HAHN (16) <- Bea GRAY (20) <- Dot "
            "IVES (24)\n"
            "  Dan GRAY (23) -> Bel IVES (22) -> Art IVES (17) and Amy JARO (18) <- Bob IVES (21) <- Dot "
            "IVES (24)\n");
}

TEST(KinshipCommandsTest, TellsPeopleRelatedByMarriageOrNotAtAll) {
  const KinshipFixture fixture;
  // Wilma married the son of Gus: the marriage stands at the lower end of the line. A link by
  // marriage counts as an answer, so the status is kExitDone although the two share no blood.
  const CommandRun byMarriage = fixture.run({"relate", "data", "10", "6"});
  EXPECT_EQ(byMarriage.status, kExitDone);
  // Compares the first paragraph only, up to the blank line.
  EXPECT_EQ(byMarriage.output().substr(0, byMarriage.output().find("\n\n")),
            "Wilma ELD (10) and Gus CARR (6) are not related by blood.\n"
            "Wilma ELD (10) is the wife of Cal CARR (8), the son of Gus CARR (6).");
  // Here the marriage is at the upper end: Otto's wife is the mother of the person asked about.
  const CommandRun otherEnd = fixture.run({"relate", "data", "53", "4"});
  EXPECT_NE(otherEnd.output().find(
                "Otto SAND (53) is the husband of Alva BERG (2), the mother of Saga AHLGREN (4).\n"),
            std::string::npos);
  const CommandRun strangers = fixture.run({"relate", "data", "1", "39", "--json"});
  // With neither blood nor marriage between them the status says no, but the JSON object is still
  // written in full, with null and empty lists where an answer would stand.
  EXPECT_EQ(strangers.status, kExitAnswerIsNo);
  EXPECT_NE(strangers.output().find("\"relationship\":null,\"relationships\":[],\"commonAncestors\":0,"
                                    "\"kinship\":\"0\",\"kinshipDecimal\":0,\"relationshipCoefficient\":0,"
                                    "\"lines\":[],\"byMarriage\":null}"),
            std::string::npos)
      << strangers.output();
}

// A name's letters beyond ASCII are written as every other command writes them, in UTF-8 once.
TEST(KinshipCommandsTest, NamesKeepTheirLetters) {
  // The plain RunFixture, since this test writes a family of its own.
  RunFixture fixture;
  fixture.writeData("person 1 F surname=\"H\u00fcbenthal\" given=\"Scholastika\"\n");
  const CommandRun relate(fixture.work.path(), {"relate", "data", "1", "1"});
  // The surname's small letter must become its capital, two bytes in UTF-8 (C3 9C). Encoded a
  // second time it would be four (C3 83 C2 9C), and the comparison would fail.
  EXPECT_TRUE(relate.output().starts_with("Scholastika H\u00dcBENTHAL (1) is the same person.\n"))
      << relate.output();
  const CommandRun inbreeding(fixture.work.path(), {"inbreeding", "data", "--base", "1"});
  EXPECT_TRUE(inbreeding.output().starts_with("Scholastika H\u00dcBENTHAL (1)\n")) << inbreeding.output();
}

TEST(KinshipCommandsTest, NamesALoopOfTheParentsLinks) {
  const KinshipFixture fixture;
  // The first list spells out its type because the loop's type is deduced from it; the second pair
  // of braces then converts to the same type.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"relate", "data", "54", "56"}, {"inbreeding", "data", "--base", "55"}}) {
    const CommandRun run = fixture.run(arguments);
    EXPECT_EQ(run.status, kExitBadData) << arguments[0];
    // The same text is expected whether the question starts at 54 or at 55: the loop is named from
    // 54, and closes by repeating it.
    EXPECT_EQ(run.errors(),
              "gorven: a loop in the parents links: RIN 54 is their own ancestor (54, 55, 54)\n");
  }
  // For everybody at once a loop does not stop the list, which GivesTheKnownCoefficientsExactly
  // reads from the same data. The status still reports bad data, and the message adds who is left
  // out.
  const CommandRun all = fixture.run({"inbreeding", "data", "--all"});
  EXPECT_EQ(all.status, kExitBadData);
  EXPECT_EQ(
      all.errors(),
      "gorven: a loop in the parents links: RIN 54 is their own ancestor (54, 55, 54); the people it is "
      "an ancestor of are left out\n");
}

}  // namespace
}  // namespace gorven::test

namespace gorven::test {
namespace {

// Quin (32) is the grandfather of Xavi (38) through Xavi's father and his great-grandfather through Xavi's
// mother; the dialogue charts the longer line.
TEST(DescendantNearestTest, ChartsTheShortestLineOrSaysThereIsOne) {
  const KinshipFixture fixture;
  // The longer line is 32, 35, 37, 38 and the shorter 32, 34, 38; generations count both ends,
  // hence 4 and 3.
  const CommandRun dialogues = fixture.run({"descendant", "data", "--ancestor", "32", "--descendant", "38"});
  EXPECT_EQ(dialogues.status, kExitDone);
  EXPECT_NE(dialogues.output().find("Quin  NORD is the greatgrandfather of Xavi  NORD"), std::string::npos);
  // The hint goes to the errors, so the chart on the standard output stays as it is, and the
  // status remains kExitDone.
  EXPECT_EQ(dialogues.errors(),
            "gorven: this line has 4 generations; the shortest has 3 (--nearest charts it)\n");
  const CommandRun nearest =
      fixture.run({"descendant", "data", "--ancestor", "32", "--descendant", "38", "--nearest"});
  EXPECT_EQ(nearest.status, kExitDone);
  // Ulf stands only on the shorter line, so his name as the second generation proves which one was
  // charted.
  EXPECT_NE(nearest.output().find("     2> Ulf  NORD  (34)"), std::string::npos) << nearest.output();
  EXPECT_NE(nearest.output().find("Quin  NORD is the grandfather of Xavi  NORD"), std::string::npos);
  // No hint is due once the shortest line is the one charted.
  EXPECT_EQ(nearest.errors(), "");
}

}  // namespace
}  // namespace gorven::test
