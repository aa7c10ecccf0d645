#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "select/select_individual.h"
#include "tests/select/search_family.h"
#include "tests/support/families.h"

namespace gorven::test {
namespace {

// Queues the three lines of a name search. The empty first line answers the RIN question and so
// leads on to the two names; without it the surname would land in the RIN field.
void typeName(SelectionScenario& s, const std::string& surname, const std::string& givenName) {
  s.console.type("");
  s.console.type(surname);
  s.console.type(givenName);
}

// The RIN row of every candidate shown, in the order shown.
std::vector<std::string> offeredRows(const SelectionScenario& s) {
  std::vector<std::string> rows;
  for (const std::string& screen : s.candidateScreens()) {
    size_t at = 0;
    // Each pass moves to just after the next line break, so three passes reach the start of row 4,
    // where a candidate's RIN and name stand.
    for (int row = 1; row < 4; ++row) at = screen.find('\n', at) + 1;
    rows.push_back(screen.substr(at, screen.find('\n', at) - at));
  }
  return rows;
}

// Looks through the log of prints and not the final screen, because later output may have covered
// the message.
bool printedSearching(const SelectionScenario& s) {
  return std::any_of(s.console.prints().begin(), s.console.prints().end(), [](const auto& print) {
    return print.text == "** SEARCHING **" && print.row == 10 && print.column == 30 &&
           print.colour == kBright;
  });
}

TEST(NameSearchTest, SurnameAloneOffersEveryBearerInAscendingRinOrder) {
  SelectionScenario s(kSearchFamily);
  // The keys pair up by candidate: N and C reject RIN 1, n and c RIN 2, N and c RIN 4, and Y
  // accepts RIN 6.
  typeName(s, "ashdown", "");
  s.console.press("NCnc");
  s.console.press("Nxc");  // x is ignored
  s.console.press("Y");
  EXPECT_EQ(select(s, "Ancestor"), 6);
  const std::vector<std::string> expected = {
      blanks(9) + "RIN  1 " + blanks(8) + "ASHDOWN, Mara",
      blanks(9) + "RIN  2 " + blanks(8) + "ASHDOWN, Tobias Lee",
      blanks(9) + "RIN  4 " + blanks(8) + "ASHDOWN, Lee",
      blanks(9) + "RIN  6 " + blanks(8) + "ASHDOWN,",
  };
  EXPECT_EQ(offeredRows(s), expected);
  EXPECT_TRUE(s.console.scriptDone());
}

TEST(NameSearchTest, GivenNameMatchesTheFirstGivenNameOnly) {
  SelectionScenario s(kSearchFamily);
  // RIN 2 is Tobias Lee, whose second given name is Lee, so only RIN 4 may be offered.
  typeName(s, "Ashdown", "lee");
  // N rejects the candidate, C lets the scan run to its end, and Q answers the search-again
  // question after the not-found message.
  s.console.press("NCQ");
  EXPECT_EQ(exitStatusOfSelection(s), kExitNormal);
  EXPECT_EQ(offeredRows(s), std::vector<std::string>{blanks(9) + "RIN  4 " + blanks(8) + "ASHDOWN, Lee"});
  // Every candidate rejected: the not-found message names the typed name beneath the last candidate.
  EXPECT_EQ(s.console.rowText(4), blanks(9) + "RIN  4 " + blanks(8) + "ASHDOWN, Lee");
  EXPECT_EQ(s.console.rowText(10), blanks(23) + "ASHDOWN, Lee not found.");
  EXPECT_EQ(s.console.rowText(14), blanks(19) + "Press <S>earch again or <Q>uit.");
}

TEST(NameSearchTest, NoAfterANameAsksContinueOrQuitOnTheQuestionRow) {
  SelectionScenario s(kSearchFamily);
  typeName(s, "ashdown", "lee");
  s.console.press("NCQ");
  EXPECT_EQ(exitStatusOfSelection(s), kExitNormal);
  const std::vector<std::string>& screens = s.console.screensAtInput();
  // Waits count from 0: the three typed lines are 0 to 2, N is 3 and C is 4.
  const std::string& question = screens[4];  // the C key
  EXPECT_NE(question.find("\n" + blanks(23) + "<C>ontinue or <Q>uit ?\n"), std::string::npos) << question;
  EXPECT_EQ(question.find("Is this"), std::string::npos);
  const std::string colours = s.console.coloursAtInput()[4];
  // Only the letters C and Q are bright. The 24 normal cells are the 23 blanks and the "<"; the 13
  // between the letters are ">ontinue or <".
  EXPECT_NE(colours.find("\n" + std::string(24, '7') + "F" + std::string(13, '7') + "F" +
                         std::string(6, '7') + "\n"),
            std::string::npos);
  // C blanks the row and shows the search going on.
  auto searching = std::count_if(s.console.prints().begin(), s.console.prints().end(),
                                 [](const auto& print) { return print.text == "** SEARCHING **"; });
  // One print comes from the start of the scan and one from continuing after C.
  EXPECT_EQ(searching, 2);
}

TEST(NameSearchTest, QuitAtTheCandidatesGoesToSearchAgainWithoutNotFound) {
  SelectionScenario s(kSearchFamily);
  typeName(s, "ashdown", "");
  // N rejects RIN 1, Q leaves the candidates, and s starts a new search, which needs its own three
  // lines.
  s.console.press("NQs");
  s.console.type("");
  s.console.type("kell");
  s.console.type("rosa");
  s.console.press("Y");
  EXPECT_EQ(select(s, "Ancestor"), 11);
  // One candidate from each search: RIN 1 from the first, which was broken off, and RIN 11 from
  // the second.
  EXPECT_EQ(offeredRows(s).size(), 2u);
  // Three typed lines, N and Q take indexes 0 to 4, so 5 is the wait at the search-again question.
  const std::string& atSearchAgain = s.console.screensAtInput()[5];
  EXPECT_EQ(atSearchAgain.find("not found"), std::string::npos) << atSearchAgain;
  EXPECT_NE(atSearchAgain.find("Press <S>earch again or <Q>uit."), std::string::npos) << atSearchAgain;
}

TEST(NameSearchTest, SurnameInTheTreeThatNobodyBearsScansAndEndsNotFound) {
  SelectionScenario s(kSearchFamily);
  typeName(s, "Boston", "");
  s.console.press("Q");
  EXPECT_EQ(exitStatusOfSelection(s), kExitNormal);
  EXPECT_TRUE(printedSearching(s));
  EXPECT_TRUE(s.candidateScreens().empty());
  // The empty given name leaves two blanks, one after the comma and one before "not found".
  EXPECT_EQ(s.console.rowText(10), blanks(23) + "BOSTON,  not found.");
}

TEST(NameSearchTest, TypedNamesAreShownInCapitalsAndWithACapitalFirstLetter) {
  static const struct {
    const char* surname;
    const char* givenName;
    bool searched;
    const char* shown;
  } cases[] = {
      {"smith", "john", true, "SMITH, John not found."},  // both in the tree, nobody bears both
      {"ashdown", "zed", false, "ASHDOWN, Zed not found."}, {"Nobody", "", false, "NOBODY,  not found."},
      {"müller", "über", false, "MÜLLER, Über not found."}, {"o_neil", "_x", false, "O_NEIL, _x not found."},
      {"ASHDOWN ", "", false, "ASHDOWN ,  not found."},  // a trailing blank is part of the key
  };
  for (const auto& c : cases) {
    SelectionScenario s(kSearchFamily);
    typeName(s, c.surname, c.givenName);
    s.console.press("q");
    EXPECT_EQ(exitStatusOfSelection(s), kExitNormal) << c.surname;
    EXPECT_EQ(printedSearching(s), c.searched) << c.surname;
    EXPECT_EQ(s.console.rowText(10), blanks(23) + c.shown) << c.surname;
  }
}

TEST(NameSearchTest, SurnameTypedWithSmallUmlautFindsTheStoredName) {
  SelectionScenario s(kSearchFamily);
  typeName(s, "müller", "jörg");
  s.console.press("Y");
  EXPECT_EQ(select(s, "Ancestor"), 5);
  EXPECT_EQ(s.console.rowText(4), blanks(9) + "RIN  5 " + blanks(8) + "MÜLLER, Jörg");
  // The birth line starts under the name: 9 blanks, the 7 characters of "RIN  5 " and 8 blanks
  // make 24.
  EXPECT_EQ(s.console.rowText(5), blanks(24) + " Abt  1901");
}

// Names with accents: two Hübenthals sharing one stored surname, a stored MÜLLER in capitals beside Müller
// and a plain Muller.
constexpr const char* kAccentFamily = R"(
person 1 F surname="Hübenthal" given="Scholastika"
person 2 F surname="Rößling" given="Walpurga"
person 3 F surname="Brésillac" given="Joséphine"
person 4 M surname="Hübenthal" given="Émile"
person 5 M surname="Müller" given="Jörg"
person 6 M surname="Muller" given="Jorg"
person 7 M surname="MÜLLER" given="Ämil"
)";

// The RINs of the candidates shown, in the order shown.
std::vector<int> offeredRins(const SelectionScenario& s) {
  std::vector<int> rins;
  // std::stoi skips the blanks before the number and stops at the blank after it, so "RIN  12 "
  // gives 12.
  for (const std::string& row : offeredRows(s)) rins.push_back(std::stoi(row.substr(row.find("RIN") + 3)));
  return rins;
}

TEST(NameSearchTest, ANameTheTreeDoesNotHoldIsSoughtWithoutRegardToCaseAndAccents) {
  static const struct {
    const char* surname;
    const char* givenName;
    std::vector<int> offered;
    const char* notFound;
  } cases[] = {
      {"HÜBENTHAL", "", {1, 4}, "HÜBENTHAL,  not found."},
      {"hübenthal", "", {1, 4}, "HÜBENTHAL,  not found."},  // the tree's record, as before
      {"HUBENTHAL", "", {1, 4}, "HUBENTHAL,  not found."},  // no plain Hubenthal is stored
      {"Hubenthal", "émile", {4}, "HUBENTHAL, Émile not found."},
      {"RÖßLING", "WALPURGA", {2}, "RÖßLING, WALPURGA not found."},
      {"Rößling", "", {2}, "RÖßLING,  not found."},
      {"BRÉSILLAC", "JOSÉPHINE", {3}, "BRÉSILLAC, JOSÉPHINE not found."},
      {"MÜLLER", "", {7}, "MÜLLER,  not found."},  // the tree holds the stored MÜLLER
      {"MULLER", "", {6}, "MULLER,  not found."},  // and the plain Muller
      {"HÜBENTHAL", "JÖRG", {}, "HÜBENTHAL, JÖRG not found."},
      {"RÖSSLING", "", {}, "RÖSSLING,  not found."},  // sharp s is a letter of its own
      {"HÜBENTHALER", "", {}, "HÜBENTHALER,  not found."},
  };
  for (const auto& c : cases) {
    SelectionScenario s(kAccentFamily);
    typeName(s, c.surname, c.givenName);
    // One key string serves every case. With fewer than three candidates the leftover N and C keys
    // reach the search-again question, which ignores them until q quits.
    s.console.press("NCNCNCq");
    EXPECT_EQ(exitStatusOfSelection(s), kExitNormal) << c.surname;
    // A spelling the tree holds wins over the looser match: "MULLER" offers only 6 and "MÜLLER"
    // only 7, though the two differ just by an accent. "HUBENTHAL" is not held, so it finds both
    // Hübenthals.
    EXPECT_EQ(offeredRins(s), c.offered) << c.surname << " " << c.givenName;
    EXPECT_EQ(s.console.rowText(10), blanks(23) + c.notFound) << c.surname;
  }
}

// People without a surname, as most of a royal pedigree: Albert Edward has none, the other Albert the
// surname UNKNOWN, which the charts show as missing too; and letters beyond the code page.
// A given name without a surname is sought among the people without one, then among all; a typed letter
// that code page 437 lacks is sought as the letter it is made of; the candidates show only letters in
// capitals, the plain one where the code page lacks a capital.
TEST(NameSearchTest, GivenNamesAloneAndLettersTheCodePageLacksFindTheirBearers) {
  static const struct {
    const char* surname;
    const char* givenName;
    std::vector<int> offered;
    const char* firstShown;
    const char* notFound;
  } cases[] = {
      {"", "Albert", {1, 3, 2}, ", Albert Edward", ", Albert not found."},
      {"", "ALBERT", {1, 3, 2}, ", Albert Edward", ", ALBERT not found."},
      {"", "Alberich", {5}, ", Alberich", ", Alberich not found."},
      {"", "Nobody", {}, "", ", Nobody not found."},
      {"MARCHETAUD", "ADÈLE", {4}, "MARCHETAUD, Adèle", "MARCHETAUD, ADELE not found."},
      {"TRÈVES", "", {7}, "TREVES, Rotrude", "TREVES,  not found."},
      {"de_beauharnais", "", {6}, "DE_BEAUHARNAIS, Joséphine", "DE_BEAUHARNAIS,  not found."},
  };
  for (const auto& c : cases) {
    SelectionScenario s(kRoyalFamily);
    typeName(s, c.surname, c.givenName);
    s.console.press("NCNCNCq");
    EXPECT_EQ(exitStatusOfSelection(s), kExitNormal) << c.surname << ", " << c.givenName;
    EXPECT_EQ(offeredRins(s), c.offered) << c.surname << ", " << c.givenName;
    const std::vector<std::string> rows = offeredRows(s);
    const std::string firstShown = rows.empty() ? "" : rows.front().substr(24);
    EXPECT_EQ(firstShown, c.firstShown) << c.surname << ", " << c.givenName;
    EXPECT_EQ(s.console.rowText(10), blanks(23) + c.notFound) << c.surname << ", " << c.givenName;
  }
}

TEST(NameSearchTest, ScanStopsAtTheLastStoredRecordWhateverTheHeaderClaims) {
  SelectionScenario s(kSearchFamily);
  // If this number set the end of the scan, it would run through nearly a hundred million records.
  claimHighestRin(s, "  99999999");
  typeName(s, "kell", "");
  s.console.press("NCNCNCq");
  EXPECT_EQ(exitStatusOfSelection(s), kExitNormal);
  // The three are RIN 3, 11 and 12, so the last match sits in the last stored record and the scan
  // must not stop short of it.
  EXPECT_EQ(offeredRows(s).size(), 3u);
  EXPECT_EQ(s.console.rowText(10), blanks(23) + "KELL,  not found.");
  EXPECT_EQ(s.recorder.highestRecordRead("data/indiv2.dat"), 13u);  // RIN 12, the last record the file holds
}

// No link reaches a RIN above 32,767, the largest a 16-bit field holds: a file beyond it lies outside the
// format, and a scan of it would last as long as the file is large.
TEST(NameSearchTest, ScanStopsAtTheLargestRinALinkHolds) {
  SelectionScenario s(kSearchFamily);
  claimHighestRin(s, "  99999999");
  s.data.patch("indiv2.dat", 40000 * 92, std::string(92, '\0'));  // the record of RIN 40,000
  typeName(s, "kell", "");
  s.console.press("NCNCNCq");
  EXPECT_EQ(exitStatusOfSelection(s), kExitNormal);
  EXPECT_EQ(offeredRows(s).size(), 3u);
  EXPECT_EQ(s.recorder.highestRecordRead("data/indiv2.dat"), 32768u);  // RIN 32,767
}

}  // namespace
}  // namespace gorven::test
