/*
 * Runs the individual selection with scripted input and follows the path where the first field is
 * filled in. The line typed there decides what comes next: a usable number leads to the candidate,
 * a number above the highest RIN to a range notice, a name to the given-name question, and other
 * text to the not-found message. Each test queues its lines and keys before running the selection.
 * Snapshots are indexed by wait, counting typed lines and keys together from 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "select/select_individual.h"
#include "tests/select/search_family.h"

namespace gorven::test {
namespace {

TEST(RinPathTest, TypedRinIsOfferedAndYAcceptsIt) {
  SelectionScenario s(kSearchFamily);
  s.console.type("2");
  s.console.press("xY");  // x is ignored
  EXPECT_EQ(select(s, "Ancestor"), 2);
  EXPECT_EQ(s.console.rowText(4), blanks(9) + "RIN  2 " + blanks(8) + "ASHDOWN, Tobias Lee");
  // Bright are "RIN  2 " with its trailing blank (7 cells) and the name (19 cells); the blanks
  // around them are normal.
  EXPECT_EQ(s.console.rowColours(4),
            std::string(9, '7') + std::string(7, 'F') + std::string(8, '7') + std::string(19, 'F'));
  EXPECT_EQ(s.console.rowText(5), blanks(24) + " 2 Mar 1848");
  EXPECT_EQ(s.console.rowColours(5), std::string(35, '7'));
  EXPECT_EQ(s.console.rowText(10), blanks(15) + "Is this the individual you want [Y/N] ?");
  // Of the two answers only the Y is bright; the N lies in the last five normal cells, "/N] ?".
  EXPECT_EQ(s.console.rowColours(10), std::string(15 + 33, '7') + "F" + std::string(5, '7'));
  // A typed RIN is read directly, so no scan may be announced.
  EXPECT_EQ(s.console.dump().find("SEARCHING"), std::string::npos);
  EXPECT_TRUE(s.console.scriptDone());
}

TEST(RinPathTest, NoGoesStraightToSearchAgainAndQEndsTheProgram) {
  SelectionScenario s(kSearchFamily);
  s.console.type("2");
  s.console.press("nxq");
  EXPECT_EQ(exitStatusOfSelection(s), kExitNormal);
  EXPECT_EQ(s.console.rowText(14), blanks(19) + "Press <S>earch again or <Q>uit.");
  // The bright cells are the S and the Q: "Press <" fills 7 cells before the first and ">earch
  // again or <" 17 between them.
  EXPECT_EQ(s.console.rowColours(14),
            std::string(19 + 7, '7') + "F" + std::string(17, '7') + "F" + std::string(5, '7'));
  // The question about continuing belongs to the name search. Its C stands in brackets, so the
  // text to look for starts after it.
  EXPECT_EQ(s.console.dump().find("ontinue"), std::string::npos);
  // Quitting leaves the cursor on the row below the question.
  EXPECT_EQ(s.console.row(), 15);
}

TEST(RinPathTest, SearchAgainStartsAFreshScreenWithTheSameHeading) {
  SelectionScenario s(kSearchFamily);
  s.console.type("2");
  s.console.press("Ns");
  s.console.type("7");
  s.console.press("y");
  EXPECT_EQ(select(s, "Descendant"), 7);
  // The line "2", N and s are waits 0 to 2, so 3 is the fresh screen before "7" is typed.
  const std::string& second = s.console.screensAtInput()[3];
  EXPECT_EQ(second, blanks(29) + "Descendant\n\n" + blanks(9) + "1> RIN if known, else [ENTER]  :\n" +
                        blanks(9) + "2> Last NAME if RIN unknown    :\n" + blanks(9) +
                        "3> First NAME                  :\n");
  // Nothing of the candidate before: no surname, so the line starts with the comma.
  EXPECT_EQ(s.console.rowText(4), blanks(9) + "RIN  7 " + blanks(8) + ", John");
}

TEST(RinPathTest, HighestRinIsOfferedAndOneAboveGivesTheRangeNotice) {
  SelectionScenario s(kSearchFamily);
  s.console.type("13");
  // The length is given because the first byte is zero; without it the string would end up empty.
  s.console.pressKey(std::string("\0H", 2));  // a cursor key is any key too
  s.console.type("12");
  s.console.press("Y");
  EXPECT_EQ(select(s, "Ancestor"), 12);
  const std::string& notice = s.console.screensAtInput()[1];
  EXPECT_EQ(notice, "\n\n\n" + blanks(14) + "***  RIN out of range, Press any key to continue  ***\n" +
                        blanks(23) + " RIN must be between 1 and  12\n");
  // The highest RIN stands between blanks, in bright white like the "1 ".
  EXPECT_EQ(s.console.coloursAtInput()[1], "\n\n\n" + std::string(14 + 53, '7') + "\n" +
                                               std::string(23 + 21, '7') + "FF7777FFFF\n" +
                                               std::string(20, '\n'));
  // Searching backwards from position 0 can only match at the start, so this tests that the screen
  // begins with the heading.
  EXPECT_EQ(s.console.screensAtInput()[2].rfind(blanks(29) + "Ancestor\n\n", 0), 0u);
  EXPECT_EQ(s.console.rowText(4), blanks(9) + "RIN  12 " + blanks(7) + "KELL, Sven");
}

TEST(RinPathTest, RinLinesWithoutANumberOrANameAskForNoNamesAndEndNotFound) {
  // 1e-300 is 0 once held in single precision, as every RIN is; "x0" holds a digit, so it is no name.
  for (const char* line : {"0", "-3", "   ", "1e-300", "-", ".,", "x0", "0abc"}) {
    SelectionScenario s(kSearchFamily);
    // This is the only line queued, so the script fits only if neither name is asked for.
    s.console.type(line);
    s.console.press("Q");
    EXPECT_EQ(exitStatusOfSelection(s), kExitNormal) << "[" << line << "]";
    EXPECT_EQ(s.console.rowText(10), blanks(23) + ",  not found.") << "[" << line << "]";
    // No candidate was shown, so row 4 still holds the second question.
    EXPECT_EQ(s.console.rowText(4), blanks(9) + "2> Last NAME if RIN unknown    :") << "[" << line << "]";
    EXPECT_TRUE(s.console.scriptDone());
  }
}

TEST(RinPathTest, ANameTypedIntoTheRinFieldIsTheSurnameAndTheGivenNameIsAsked) {
  static const struct {
    const char* rinLine;
    const char* givenName;
    double accepted;  // 0: none, the not-found line follows
    const char* notFound;
  } cases[] = {
      {"ashdown", "lee", 4, ""},
      {"van Dorn", "", 9, ""},
      {"müller", "jörg", 5, ""},
      {"abc", "", 0, "ABC,  not found."},
      {"&Hxyz", "x", 0, "&HXYZ, X not found."},  // no hexadecimal digit: no number
  };
  for (const auto& c : cases) {
    SelectionScenario s(kSearchFamily);
    s.console.type(c.rinLine);
    // The surname question is skipped, so just two lines are queued: the one in the RIN field and
    // the given name.
    s.console.type(c.givenName);
    if (c.accepted == 0) {
      s.console.press("Q");
      EXPECT_EQ(exitStatusOfSelection(s), kExitNormal) << c.rinLine;
      EXPECT_EQ(s.console.rowText(10), blanks(23) + c.notFound) << c.rinLine;
    } else {
      s.console.press("Y");
      EXPECT_EQ(select(s, "Ancestor"), c.accepted) << c.rinLine;
    }
    EXPECT_TRUE(s.console.scriptDone()) << c.rinLine;
  }
}

TEST(RinPathTest, EnterAtAllThreeFieldsEndsNotFoundWithEmptyNames) {
  SelectionScenario s(kSearchFamily);
  // An empty line leads on to the names, unlike the line of blanks in the test of lines without a
  // number, which ends the search at once.
  s.console.type("");
  s.console.type("");
  s.console.type("");
  s.console.press("Q");
  EXPECT_EQ(exitStatusOfSelection(s), kExitNormal);
  EXPECT_EQ(s.console.rowText(10), blanks(23) + ",  not found.");
  EXPECT_EQ(s.console.rowText(14), blanks(19) + "Press <S>earch again or <Q>uit.");
}

TEST(RinPathTest, RinLineIsReadByItsLeadingNumberWithBlanksSkipped) {
  static const struct {
    const char* line;
    // Compared exactly, so the fraction 1.4 is written as 1.4f to match a RIN held in single
    // precision; 2.5 is the same in both precisions.
    double rin;
    const char* shown;
  } cases[] = {
      {"1 2", 12,
       "RIN  12 "
       "       KELL, Sven"},
      {"3x", 3,
       "RIN  3 "
       "        KELL, Ines Smith"},
      {" 4 ", 4,
       "RIN  4 "
       "        ASHDOWN, Lee"},
      {"+1", 1,
       "RIN  1 "
       "        ASHDOWN, Mara"},
      {"&HC", 12,  // hexadecimal: a number, although it holds letters only
       "RIN  12 "
       "       KELL, Sven"},
      // A fraction is shown as typed; the record read is the nearest whole one, halves to the even one.
      {"2.5", 2.5,
       "RIN  2.5 "
       "      KELL, Ines Smith"},
      {"1.4", 1.4f,
       "RIN  1.4 "
       "      ASHDOWN, Mara"},
  };
  // 2.5 shows the person of RIN 3 because records are numbered one above the RIN: 3.5 goes to the
  // even record 4. For 1.4, 2.4 goes to record 2, which is RIN 1.
  for (const auto& c : cases) {
    SelectionScenario s(kSearchFamily);
    s.console.type(c.line);
    s.console.press("Y");
    EXPECT_EQ(select(s, "Ancestor"), c.rin) << c.line;
    // The blanks after the number shrink as it grows, so the name starts in column 25 in each
    // case.
    EXPECT_EQ(s.console.rowText(4), blanks(9) + c.shown) << c.line;
  }
}

TEST(RinPathTest, RinBeyondTheStoredRecordsIsOfferedAsAnEmptyIndividual) {
  SelectionScenario s(kSearchFamily);
  // Without the raised limit 50 would be out of range and bring up the notice, since the file ends
  // at RIN 12.
  claimHighestRin(s, "  99999999");
  s.console.type("50");
  s.console.press("Y");
  EXPECT_EQ(select(s, "Ancestor"), 50);
  // Both names are empty, so only the comma between them is left, and there is no birth text for
  // row 5.
  EXPECT_EQ(s.console.rowText(4), blanks(9) + "RIN  50 " + blanks(7) + ",");
  EXPECT_EQ(s.console.rowText(5), "");
}

}  // namespace
}  // namespace gorven::test
