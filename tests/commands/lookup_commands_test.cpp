// The answers of find and summary, as text and as JSON.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_failure.h"
#include "commands/json_text.h"
#include "tests/commands/command_run.h"
#include "tests/support/families.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {
namespace {

// 6 and 7 stand three times above the base: as parents of 3, and of 4 and 5, who married.
constexpr const char* kFamily = R"(
person 1 M surname="Ashdown" given="Lukas" given2="Emil" born="14 Mar 1962" died="Abt 1990"
person 2 M surname="Ashdown" given="Tobias"
person 3 F surname="Hübenthal" given="Ines"
person 4 M surname="Ashdown" given="Bram"
person 5 F surname="Hubert" given="Jörg"
person 6 M surname="Brant" given="Ansel"
person 7 F surname="Rößling" given="Walpurga"
person 8 M surname="Ashdowne" given="Tobias"
couple 1 husband=2 wife=3
couple 2 husband=4 wife=5
couple 3 husband=6 wife=7
child 1 of 1
child 2 of 2
child 3 of 3
child 4 of 3
child 5 of 3
)";

// Writes the family above as "data" for the find and summary tests; the tests that need other
// people take a plain RunFixture instead.
struct LookupFixture : RunFixture {
  LookupFixture() { writeData(kFamily); }
  CommandRun run(const std::vector<std::string>& arguments) const {
    return CommandRun(work.path(), arguments);
  }
};

// Capitals and accents do not matter to the search, but a name without a star must match whole:
// "ashdown" leaves out ASHDOWNE (8), and "Ashdown, T*" opens only the given name. Digits alone are
// a RIN. Each line holds the RIN, name, birth and death between tabs, and the tabs stay when a
// date is missing.
TEST(FindCommandTest, ListsEveryoneTheNameSearchOffersOneLineEach) {
  static const struct {
    const char* name;
    const char* lines;
  } cases[] = {
      {"ashdown",
       "1\tASHDOWN, Lukas Emil\t14 Mar 1962\tAbt 1990\n2\tASHDOWN, Tobias\t\t\n4\tASHDOWN, Bram\t\t\n"},
      {"ASHDOWN, Tobias", "2\tASHDOWN, Tobias\t\t\n"},
      {"Ashdown, Lukas Emil", "1\tASHDOWN, Lukas Emil\t14 Mar 1962\tAbt 1990\n"},
      {"HUBENTHAL", "3\tHÜBENTHAL, Ines\t\t\n"},
      {"hub*", "3\tHÜBENTHAL, Ines\t\t\n5\tHUBERT, Jörg\t\t\n"},
      {"Ashdown*, T*", "2\tASHDOWN, Tobias\t\t\n8\tASHDOWNE, Tobias\t\t\n"},
      {"Ashdown, T*", "2\tASHDOWN, Tobias\t\t\n"},
      {"7", "7\tRÖßLING, Walpurga\t\t\n"},
  };
  const LookupFixture fixture;
  for (const auto& c : cases) {
    const CommandRun find = fixture.run({"find", "data", c.name});
    EXPECT_EQ(find.status, kExitDone) << c.name;
    EXPECT_EQ(find.output(), c.lines) << c.name;
  }
  // Near misses: Emil is only a second given name, "Ash" has no star, and 9 and 0 lie just outside
  // the RINs 1 to 8.
  for (const char* nobody : {"Smith", "Ashdown, Emil", "Ash", "9", "0"}) {
    const CommandRun find = fixture.run({"find", "data", nobody});
    EXPECT_EQ(find.status, kExitAnswerIsNo) << nobody;
    // Joined, the two texts are empty only if both are: nobody found is told by the status alone.
    EXPECT_EQ(find.output() + find.errors(), "") << nobody;
  }
}

// People without a surname, as most of a royal pedigree: Albert Edward has none, the other Albert the
// surname UNKNOWN, which the charts show as missing too; and letters beyond the code page.
// A given name alone finds its bearers without a surname first, then the others; a typed letter that code
// page 437 lacks is sought as the letter it is made of; a surname shows only letters in capitals, each
// its own, in UTF-8.
TEST(FindCommandTest, GivenNamesAloneLettersTheCodePageLacksAndPrefixes) {
  // `asked` is a list because some searches take several arguments, such as a surname followed by
  // --given and its value.
  static const struct {
    std::vector<std::string> asked;
    const char* lines;
  } cases[] = {
      {{", Albert"}, "1\t________, Albert Edward\n3\t________, Albert\n2\tCOBURG, Albert\n"},
      {{"--given", "albert"}, "1\t________, Albert Edward\n3\t________, Albert\n2\tCOBURG, Albert\n"},
      {{", Al*"},
       "1\t________, Albert Edward\n3\t________, Albert\n5\t________, Alberich\n2\tCOBURG, Albert\n"},
      {{"Coburg", "--given", "Al*"}, "2\tCOBURG, Albert\n"},
      {{"MARCHETAUD, ADÈLE"}, "4\tMARCHETAUD, Adèle\n"},
      {{"TRÈVES"}, "7\tTRÈVES, Rotrude\n"},
      {{"de_beauharnais"}, "6\tDE_BEAUHARNAIS, Joséphine\n"},
  };
  RunFixture fixture;
  fixture.writeData(kRoyalFamily);
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"find", "data"};
    // Appended one by one, so that --given and its value reach the command as separate arguments.
    arguments.insert(arguments.end(), c.asked.begin(), c.asked.end());
    const CommandRun find(fixture.work.path(), arguments);
    EXPECT_EQ(find.status, kExitDone) << c.asked.front() << find.errors();
    // A copy that can be edited: the loop below shortens each line to its RIN and name. A date
    // that did turn up would keep its tabs and fail the comparison.
    std::string lines = find.output();
    // Nobody here has a date: each line ends in two empty columns.
    for (size_t at = lines.find("\t\t\n"); at != std::string::npos; at = lines.find("\t\t\n", at))
      lines.erase(at, 2);
    EXPECT_EQ(lines, c.lines) << c.asked.front();
  }
}

TEST(FindCommandTest, WritesOneJsonObjectALine) {
  // Asked in small letters and with a star, to show that --json changes only the form of the
  // answer, not the search.
  const CommandRun find = LookupFixture().run({"find", "data", "ashdown, l*", "--json"});
  EXPECT_EQ(
      find.output(),
      "{\"rin\":1,\"name\":\"ASHDOWN, Lukas Emil\",\"birth\":\"14 Mar 1962\",\"death\":\"Abt 1990\"}\n");
}

TEST(JsonTextTest, ObjectsHoldTheirMembersInOrder) {
  EXPECT_EQ(JsonObject().text(), "{}");
  // "x" must come out as a string: C++ converts a pointer to bool more readily than to a string
  // class, which would write true. The text given to addJson goes in as it is, without quotes, so
  // it has to be valid JSON already.
  EXPECT_EQ(JsonObject().add("a", "x").add("b", uint64_t{2}).add("c", false).addJson("d", "[1]").text(),
            "{\"a\":\"x\",\"b\":2,\"c\":false,\"d\":[1]}");
}

TEST(JsonTextTest, StringsAreQuotedAndEscaped) {
  static const struct {
    const char* text;
    const char* json;
  } cases[] = {
      {"", "\"\""},
      {"RÖßLING, Walpurga", "\"RÖßLING, Walpurga\""},
      {"say \"so\"", "\"say \\\"so\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"tab\tand\x01", "\"tab\\u0009and\\u0001\""},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, since appendJsonString adds to what is there.
    std::string json;
    appendJsonString(json, c.text);
    EXPECT_EQ(json, c.json) << c.text;
  }
}

TEST(SummaryCommandTest, CountsThePathsPeopleAndCollapseOfEachGeneration) {
  // Without --base the chart starts at RIN 1. Its paths are 1 + 2 + 4 + 4 = 11, while the distinct
  // ancestors, 2 to 7, leave the base out.
  const CommandRun summary = LookupFixture().run({"summary", "data"});
  EXPECT_EQ(summary.status, kExitDone) << summary.errors();
  // Collapse compares people with paths, not with the possible places: generation 4 has 2 people
  // on 4 paths, so 50%, though 8 places are possible. A father's number is twice his child's and a
  // mother's one more, so Ansel stands at 6, 8 and 10, and 6 is his lowest. The base's parents
  // have a kinship of 1/4, as his mother is a full sister of both his father's parents.
  EXPECT_EQ(summary.output(),
            "Base individual: 1  ASHDOWN, Lukas Emil  b: 14 Mar 1962\n"
            "Paths (index entries): 11\n"
            "Distinct ancestors: 6\n"
            "Generations reached: 4\n"
            "Inbreeding coefficient: 1/4 (25.00%)\n"
            "Paths beyond generation 52, not in the index: 0\n"
            "\n"
            "Generation       Paths  People               Possible  Collapse\n"
            "         1           1       1                      1      0.0%\n"
            "         2           2       2                      2      0.0%\n"
            "         3           4       4                      4      0.0%\n"
            "         4           4       2                      8     50.0%\n"
            "\n"
            "Reached by the most paths:\n"
            "     RIN       Paths  Lowest number  Name\n"
            "       6           3              6  BRANT, Ansel\n"
            "       7           3              7  RÖßLING, Walpurga\n"
            "       2           1              2  ASHDOWN, Tobias\n"
            "       3           1              3  HÜBENTHAL, Ines\n"
            "       4           1              4  ASHDOWN, Bram\n"
            "       5           1              5  HUBERT, Jörg\n");
}

TEST(SummaryCommandTest, WritesOneJsonObject) {
  // Numbers count from the chosen base: seen from Bram, Ansel is 2 and Walpurga 3, not the 6 and 7
  // they have from Lukas. Collapse is a fraction here, not a percentage.
  const CommandRun summary = LookupFixture().run({"summary", "data", "--base", "4", "--json"});
  EXPECT_EQ(summary.output(),
            "{\"base\":{\"rin\":4,\"name\":\"ASHDOWN, Bram\",\"birth\":\"\"},\"paths\":3,\"ancestors\":2,"
            "\"generations\":2,\"pathsBeyondGeneration52\":0,\"limited\":false,\"inbreeding\":\"0\","
            "\"inbreedingDecimal\":0,\"byGeneration\":["
            "{\"generation\":1,\"paths\":1,\"people\":1,\"possible\":1,\"collapse\":0.0000},"
            "{\"generation\":2,\"paths\":2,\"people\":2,\"possible\":2,\"collapse\":0.0000}],\"mostPaths\":["
            "{\"rin\":6,\"name\":\"BRANT, Ansel\",\"paths\":1,\"lowestNumber\":2},"
            "{\"rin\":7,\"name\":\"RÖßLING, Walpurga\",\"paths\":1,\"lowestNumber\":3}]}\n");
}

// The paths cut at 2^52 are counted, and 2^52 itself stands in generation 53.
TEST(SummaryCommandTest, CountsThePathsBeyondGeneration52) {
  std::vector<Child> line;
  // Each entry is a child, the father and the mother: 1 has the parents 3 and 2, then 3 has 5 and
  // 4, up to 111. The fathers' line thus runs to generation 56, past the limit.
  for (int g = 0; g < 55; ++g) line.push_back({2 * g + 1, 2 * g + 3, 2 * g + 2});
  RunFixture fixture;
  fixture.writeData(familyOf(line));
  const std::string summary = CommandRun(fixture.work.path(), {"summary", "data"}).output();
  // One path in generation 1, two in each of 2 to 52, and the single number 2^52 in 53: 1 + 51 x 2
  // + 1 = 104.
  EXPECT_NE(summary.find("Paths (index entries): 104\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Generations reached: 53\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Paths beyond generation 52, not in the index: 2\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\n        53           1       1  4,503,599,627,370,496      0.0%\n"),
            std::string::npos)
      << summary;
}

// A line of fathers 45 generations up to RIN 91, who is also the father of his son's wife: reached by two
// paths, the lower at number 2^45, wider than its column.
TEST(SummaryCommandTest, ColumnsStayTwoBlanksApartWhateverTheWidthOfTheirNumbers) {
  std::vector<Child> line;
  for (int g = 0; g < 45; ++g) line.push_back({2 * g + 1, 2 * g + 3, 2 * g + 2});
  // RIN 90, the mother of 89, gets 91 as father too. So 91 stands at 2^45 as the father of 89 and
  // at 2 x (2^45 + 1) as the father of 90.
  line.push_back({90, 91, 0});
  RunFixture fixture;
  fixture.writeData(familyOf(line));
  const std::string summary = CommandRun(fixture.work.path(), {"summary", "data"}).output();
  // The number with its commas is 18 characters wide and the heading 13, so the heading moves
  // right by 5 and has 2 + 5 = 7 blanks before it.
  EXPECT_NE(summary.find("\n     RIN       Paths       Lowest number  Name\n"
                         "      91           2  35,184,372,088,832  ________\n"),
            std::string::npos)
      << summary;
}

}  // namespace
}  // namespace gorven::test
