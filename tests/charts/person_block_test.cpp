/*
 * Compares chart entries blank for blank: first the line builders, fed with ready-made
 * PersonTexts, then the block printers, which look individuals up in a small family database. The
 * PersonBlockTest cases print through helpers that return only the lines their own call added,
 * then check the ChartState it leaves. That state carries line count, page number, current number,
 * generation and indent from entry to entry, so a test that needs a certain start writes it there
 * first.
 */
#include "charts/person_block.h"

#include <gtest/gtest.h>

#include "tests/charts/chart_fixture.h"

namespace gorven {
namespace {

using testing::ChartFixture;

// The order is surname, two given names, birth date and place, death date and place, RIN. A date
// text brings the blank that parts it from "b:" or "Born:".
PersonTexts examplePerson() {
  return PersonTexts{"SURNAME",     "Given1",         "Given2", " 5 Jan 1850", "Place1, Place2, Place3",
                     " 3 Mar 1910", "Place1, Place2", "123"};
}

PersonTexts exampleSpouse() {
  return PersonTexts{"SPOUSENAME", "Given1", "Given2", " Abt  1852", "Place1", "", "", "124"};
}

// The spouse line shows Given1 but not Given2, has two blanks before "b:", and gets no death line
// because death date and place are both empty.
TEST(AhnentafelLinesTest, EntryAndSpouseLinesReadAsTheExample) {
  std::vector<std::string> lines = ahnentafelEntryLines(1, examplePerson());
  for (const std::string& line : ahnentafelSpouseLines(exampleSpouse())) lines.push_back(line);
  PersonTexts ancestor{"SURNAME", "Given1", "", " 12 Feb 1750/1751", "Place1", "", "", "130"};
  for (const std::string& line : ahnentafelEntryLines(5, ancestor)) lines.push_back(line);
  const std::vector<std::string> expected{
      " 1  SURNAME, Given1 Given2 (123) b: 5 Jan 1850 Place1, Place2, Place3",
      "                     d: 3 Mar 1910 Place1, Place2",
      "    Spouse: SPOUSENAME, Given1 (124)  b: Abt  1852 Place1",
      " 5  SURNAME, Given1 (130) b: 12 Feb 1750/1751 Place1",
  };
  EXPECT_EQ(lines, expected);
}

// Without a first given name the entry line falls back on the second, while the spouse line shows
// none. A death date or a death place alone is enough for a death line. The blank between date and
// place stays when either is empty, hence "b: 1850 ".
TEST(AhnentafelLinesTest, GivenNamesDatesAndPlacesShapeTheEntryLines) {
  static const struct {
    PersonTexts person;
    std::vector<std::string> entry;
    std::vector<std::string> spouse;
  } cases[] = {
      {{"SURNAME", "", "Given2", "", "", "", "", "7"},
       {" 9  SURNAME, Given2 (7) b: "},
       {"    Spouse: SURNAME (7)  b: "}},
      {{"SURNAME", "", "", " 1850", "", "", "Place1", "7"},
       {" 9  SURNAME (7) b: 1850 ", "                     d: Place1"},
       {"    Spouse: SURNAME (7)  b: 1850 ", "                     d: Place1"}},
      {{"________", "Given1", "", "", ", Place2", " 1900", "", "7"},
       {" 9  ________, Given1 (7) b: , Place2", "                     d: 1900 "},
       {"    Spouse: ________, Given1 (7)  b: , Place2", "                     d: 1900 "}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ahnentafelEntryLines(9, c.person), c.entry) << c.entry[0];
    EXPECT_EQ(ahnentafelSpouseLines(c.person), c.spouse) << c.entry[0];
  }
}

// 4503599627370495 is 2^52 - 1, the highest number of generation 52. A double holds it exactly,
// but default stream formatting would turn it into exponent form.
TEST(AhnentafelLinesTest, LargeNumbersShowAllTheirDigits) {
  const PersonTexts person{"S", "", "", "", "", "", "", "1"};
  EXPECT_EQ(ahnentafelEntryLines(4503599627370495.0, person)[0], " 4503599627370495  S (1) b: ");
}

TEST(AhnentafelLinesTest, PageHeaderFollowsTheFormFeedLine) {
  const std::vector<std::string> expected{"\f", "", "                                   Page  2 ", ""};
  EXPECT_EQ(ahnentafelPageHeader(2), expected);
  EXPECT_EQ(ahnentafelPageHeader(10)[2], "                                   Page  10 ");
}

// Dates are filled to 20 characters so that the places line up: " 5 Jan 1850" has 11 and gets 9
// blanks. A person takes four lines and a spouse five, each with a closing empty line; the page
// tests below count on that.
TEST(DescentLinesTest, PrintedLinesReadAsTheExample) {
  DescentLines person = descentPersonLines(examplePerson(), 1, 8);
  DescentLines spouse = descentSpouseLines(exampleSpouse(), {" 12 Jun 1875", "Place1, Place2"}, 8);
  std::vector<std::string> lines = person.printed;
  lines.insert(lines.end(), spouse.printed.begin(), spouse.printed.end());
  const std::vector<std::string> expected{
      "     1> Given1 Given2 SURNAME  (123)",
      "             Born: 5 Jan 1850         Place1, Place2, Place3",
      "             Died: 3 Mar 1910         Place1, Place2",
      "",
      "           Spouse:  Given1 Given2 SPOUSENAME  (124)",
      "             Born: Abt  1852          Place1",
      "             Died:                    ",
      "             Marr: 12 Jun 1875        Place1, Place2",
      "",
  };
  EXPECT_EQ(lines, expected);
}

TEST(DescentLinesTest, ConsoleLinesReadAsTheExampleWithTheNameBright) {
  ChartFixture fixture;
  int printerLineCount = 0;
  ChartOutput output(fixture.session, OutputTarget{}, printerLineCount);
  for (const ConsoleLine& line : descentPersonLines(examplePerson(), 1, 8).console)
    output.writeConsoleLine(line);
  for (const ConsoleLine& line :
       descentSpouseLines(exampleSpouse(), {" 12 Jun 1875", "Place1, Place2"}, 8).console) {
    output.writeConsoleLine(line);
  }
  // The first row is empty because the console form puts its empty line before the name, the
  // printed form after the details.
  EXPECT_EQ(fixture.console.dump(), R"(
 1 > Given1 Given2 SURNAME  (123)
       Born: 5 Jan 1850              Place1, Place2, Place3
       Died: 3 Mar 1910              Place1, Place2

     Spouse: Given1 Given2 SPOUSENAME  (124)
       Born: Abt  1852               Place1
       Died:
       Marr: 12 Jun 1875             Place1, Place2
)");
  // Row 2 has the five characters of " 1 > " in the normal colour, then 28 bright ones for name
  // and RIN. The spouse's row is not bright anywhere.
  EXPECT_EQ(fixture.console.rowColours(2), "77777" + std::string(28, 'F'));
  EXPECT_EQ(fixture.console.rowColours(6), std::string(44, '7'));
  EXPECT_EQ(fixture.console.screen().colour(), kNormal);
}

// The second digit pushes the text right, so the indent is 9 instead of 8. Printed details start
// after indent + 5 = 14 blanks, and the date's filling shrinks from 20 to 19, which keeps the
// places in their old column.
TEST(DescentLinesTest, GenerationTenAndAboveMovesTheDetailLinesOneColumn) {
  const PersonTexts person{"SURNAME", "", "", "", "", "", "", "5"};
  const DescentLines lines = descentPersonLines(person, 10, 9);
  EXPECT_EQ(lines.printed[0], "     10>   SURNAME  (5)");
  EXPECT_EQ(lines.printed[1], std::string(14, ' ') + "Born:" + std::string(19, ' '));
  EXPECT_EQ(lines.console[1][0].text, " 10 > ");
  EXPECT_EQ(lines.console[2][0].column, 9);
  const DescentLines spouse = descentSpouseLines(person, {}, 9);
  EXPECT_EQ(spouse.printed[0], "            Spouse:    SURNAME  (5)");
  EXPECT_EQ(spouse.console[1][0].column, 7);
  EXPECT_EQ(spouse.printed[3], std::string(14, ' ') + "Marr:" + std::string(19, ' '));
}

// Each given name is followed by a blank even when it is empty, so the surname keeps two blanks
// before it.
TEST(DescentLinesTest, WithoutGivenNamesTheNameKeepsItsBlanks) {
  const PersonTexts person{"SURNAME", "", "", "", "", "", "", "123"};
  const DescentLines lines = descentPersonLines(person, 1, 8);
  EXPECT_EQ(lines.printed[0], "     1>   SURNAME  (123)");
  EXPECT_EQ(lines.console[1][0].text + lines.console[1][1].text, " 1 >   SURNAME  (123)");
  EXPECT_EQ(descentName(person), "  SURNAME");
}

// This date has 22 characters, more than the 20 set aside. One blank is still put before a place,
// and none where the place is empty.
TEST(DescentLinesTest, ALongDateStaysApartFromItsPlace) {
  const std::string longest = " Abt  31 Dec 1991/2246";
  const PersonTexts person{"S", "", "", longest, "Place1", longest, "", "1"};
  const DescentLines lines = descentPersonLines(person, 1, 8);
  EXPECT_EQ(lines.printed[1], "             Born: Abt  31 Dec 1991/2246 Place1");
  EXPECT_EQ(lines.printed[2], "             Died: Abt  31 Dec 1991/2246");
}

// RIN 1 and 2 are a couple; 3 (sex U) belongs to the couple of 4 and 5; 6 never married; 7 married nobody;
// 8 and 9 married where only the third piece of the place is known.
writer::Family blockFamily() {
  writer::Family family;
  // `marriage` is a couple's number, counted from 1 in the order of the couples below; 0 means
  // none. RINs follow the order of the people, so inserting one in the middle would shift the RINs
  // used by the couples and the tests.
  auto person = [&](const char* surname, const char* given, char sex, int marriage) {
    writer::FamilyPerson p;
    p.surname = surname;
    p.given1 = given;
    p.sex = sex;
    p.marriage = marriage;
    p.birth = writer::FamilyDate{1850, 1, 5};
    p.birthPlace = {"Place1", "", ""};
    family.people.push_back(p);
  };
  person("Hale", "Tom", 'M', 1);
  person("Reed", "Ann", 'F', 1);
  person("Moss", "Kit", 'U', 2);
  person("Vane", "Joe", 'M', 2);
  person("Wolf", "Eva", 'F', 2);
  person("Lone", "Sam", 'M', 0);
  person("Half", "Ida", 'F', 3);
  person("Tarr", "Una", 'F', 4);
  person("Pyle", "Ned", 'M', 4);
  family.couples.push_back({1, 2, {1875, 6, 12}, {"Place1", "Place2", ""}});
  family.couples.push_back({4, 5, {1876}, {}});
  // Husband 0 means nobody: RIN 7 has a marriage with date and place but no partner.
  family.couples.push_back({0, 7, {1877}, {"Place1", "", ""}});
  family.couples.push_back({9, 8, {1878}, {"", "", "Place3"}});
  return family;
}

class PersonBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.writeData(blockFamily());
    db = fixture.openData();
  }

  // Prints the descent block of `rin` to the printer only and returns the printed lines.
  std::vector<std::string> printDescent(double rin, DescentStep expected) {
    // The fake printer keeps its earlier output, so the length before the call marks where this
    // block begins.
    const size_t before = fixture.printer.printed().size();
    EXPECT_EQ(printDescentBlock(db, printerOutput, state, rin), expected) << "RIN " << rin;
    return testing::crLfLines(fixture.printer.printed().substr(before));
  }
  std::vector<std::string> printAhnentafel(double number, float rin) {
    const size_t before = fixture.printer.printed().size();
    printAhnentafelBlock(db, printerOutput, state, IndexEntry{number, rin});
    return testing::crLfLines(fixture.printer.printed().substr(before));
  }

  ChartFixture fixture;
  Database db;
  ChartState state;
  // Must stay below `fixture` and `state`: members are built in the order of their declaration,
  // and this one is built from both.
  ChartOutput printerOutput{fixture.session, OutputTarget{true, false}, state.printerLineCount};
};

TEST_F(PersonBlockTest, TheSpouseIsTheWifeOfAManAndTheHusbandOfAnyoneElse) {
  static const struct {
    float rin;
    const char* spouseLine;
  } cases[] = {
      {1, "           Spouse:  Ann  REED  (2)"},
      {2, "           Spouse:  Tom  HALE  (1)"},
      {3, "           Spouse:  Joe  VANE  (4)"},
  };
  for (const auto& c : cases) {
    // Reaching the chosen descendant ends the line, so choosing the printed RIN itself yields
    // kLineComplete.
    state.chosenDescendantRin = c.rin;
    const std::vector<std::string> lines = printDescent(c.rin, DescentStep::kLineComplete);
    ASSERT_EQ(lines.size(), 9u) << c.rin;
    EXPECT_EQ(lines[4], c.spouseLine) << c.rin;
  }
}

// RIN 6 has no couple, RIN 7 one without a husband. The date and place of that couple are left out
// along with the spouse.
TEST_F(PersonBlockTest, WithoutAPartnerNoSpouseAndNoMarriageIsPrinted) {
  for (float rin : {6.0f, 7.0f}) {
    state.chosenDescendantRin = rin;
    const std::vector<std::string> lines = printDescent(rin, DescentStep::kLineComplete);
    EXPECT_EQ(lines.size(), 4u) << rin;
    EXPECT_EQ(lines.back(), "") << rin;
  }
  EXPECT_EQ(printAhnentafel(1, 7).size(), 1u);
}

TEST_F(PersonBlockTest, AMarriagePlaceWithOnlyItsThirdPieceIsEmpty) {
  state.chosenDescendantRin = 8;
  const std::vector<std::string> lines = printDescent(8, DescentStep::kLineComplete);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7], "             Marr: 1878               ");
}

TEST_F(PersonBlockTest, OnlyNumberOneIsFollowedByItsSpouse) {
  const std::vector<std::string> first = printAhnentafel(1, 3);
  const std::vector<std::string> expected{" 1  MOSS, Kit (3) b: 5 Jan 1850 Place1",
                                          "    Spouse: VANE, Joe (4)  b: 5 Jan 1850 Place1"};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(printAhnentafel(2, 3), std::vector<std::string>{" 2  MOSS, Kit (3) b: 5 Jan 1850 Place1"});
  // Two lines for number 1 with its spouse and one for number 2.
  EXPECT_EQ(state.printerLineCount, 3);
}

// The count is checked after the entry: 55 + 1 = 56 stays on the page, 56 + 1 = 57 breaks it. The
// header shows page 2, the value before the call, and the state moves on to 3. The count restarts
// at 3, one less than the header's four lines.
TEST_F(PersonBlockTest, AhnentafelPageBreaksAfterMoreThanFiftySixLines) {
  static const struct {
    int before;
    int after;
    int pageNumber;
    size_t printerLines;
  } cases[] = {{55, 56, 2, 1}, {56, 3, 3, 5}};
  for (const auto& c : cases) {
    state.printerLineCount = c.before;
    state.pageNumber = 2;
    const std::vector<std::string> lines = printAhnentafel(2, 6);
    EXPECT_EQ(state.printerLineCount, c.after) << c.before;
    EXPECT_EQ(state.pageNumber, c.pageNumber) << c.before;
    ASSERT_EQ(lines.size(), c.printerLines) << c.before;
    if (c.printerLines > 1) {
      const std::vector<std::string> header(lines.begin() + 1, lines.end());
      EXPECT_EQ(header, ahnentafelPageHeader(2));
    }
  }
}

// RIN 6 takes four lines: 48 + 4 = 52 stays on the page, 49 + 4 = 53 breaks it. The five lines of
// the break follow the whole entry, and the count restarts at 4.
TEST_F(PersonBlockTest, DescentPageBreaksBetweenEntriesAfterMoreThanFiftyTwoLines) {
  static const struct {
    int before;
    int after;
    size_t printerLines;
  } cases[] = {{48, 52, 4}, {49, 4, 9}};
  for (const auto& c : cases) {
    state.printerLineCount = c.before;
    // Set anew for each case because the call halves it, here from 6 to 3.
    state.currentNumber = 6;
    const std::vector<std::string> lines = printDescent(6, DescentStep::kLineGoesOn);
    EXPECT_EQ(state.printerLineCount, c.after) << c.before;
    ASSERT_EQ(lines.size(), c.printerLines) << c.before;
    if (c.printerLines > 4) {
      const std::vector<std::string> pageBreak(lines.begin() + 4, lines.end());
      EXPECT_EQ(pageBreak, descentPageBreak());
    }
  }
}

// The line ends at number 1 or at the chosen descendant, who may come earlier, here at number 12.
// Although 60 + 4 = 64 is far beyond 52, no break follows, and number and generation stay as they
// were.
TEST_F(PersonBlockTest, TheLastEntryOfTheLineEndsWithoutPageBreakOrStep) {
  static const struct {
    double currentNumber;
    float chosenDescendant;
  } cases[] = {{1, 99}, {12, 6}};
  for (const auto& c : cases) {
    state.printerLineCount = 60;
    state.currentNumber = c.currentNumber;
    state.generationCounter = 4;
    state.indentColumn = 8;
    state.chosenDescendantRin = c.chosenDescendant;
    EXPECT_EQ(printDescent(6, DescentStep::kLineComplete).size(), 4u);
    EXPECT_EQ(state.printerLineCount, 64);
    EXPECT_EQ(state.currentNumber, c.currentNumber);
    EXPECT_EQ(state.generationCounter, 4);
  }
}

// Father and mother of n are 2n and 2n + 1, so halving without remainder leads from either to the
// child: 13, 6, 3, 1. The call at number 1 prints, ends the loop and takes no step, so three steps
// bring the generation from 1 to 4.
TEST_F(PersonBlockTest, CurrentNumberIsHalvedDownToOne) {
  state.currentNumber = 13;
  std::vector<double> numbers;
  while (printDescentBlock(db, printerOutput, state, 6) == DescentStep::kLineGoesOn) {
    numbers.push_back(state.currentNumber);
  }
  EXPECT_EQ(numbers, (std::vector<double>{6, 3, 1}));
  EXPECT_EQ(state.generationCounter, 4);
}

// The first call prints generation 9 and then prepares the state for the next entry, so the wider
// indent shows in the second block. 4096 is high enough for the line to go on after both.
TEST_F(PersonBlockTest, GenerationTenMovesTheIndentToNine) {
  state.currentNumber = 4096;
  state.generationCounter = 9;
  printDescent(6, DescentStep::kLineGoesOn);
  EXPECT_EQ(state.generationCounter, 10);
  EXPECT_EQ(state.indentColumn, 9);
  const std::vector<std::string> lines = printDescent(6, DescentStep::kLineGoesOn);
  EXPECT_EQ(lines[0], "     10> Sam  LONE  (6)");
  EXPECT_EQ(lines[1].substr(0, 19), std::string(14, ' ') + "Born:");
}

// The second call leaves the ancestor's name and sex alone but replaces the descendant's name, so
// after the last entry both ends of the line are known.
TEST_F(PersonBlockTest, TheFirstEntryNamesTheAncestorAndEveryEntryTheDescendant) {
  state.currentNumber = 8;
  printDescent(1, DescentStep::kLineGoesOn);
  EXPECT_EQ(state.ancestorName, "Tom  HALE");
  EXPECT_EQ(state.ancestorSex, 'M');
  EXPECT_EQ(state.descendantName, "Tom  HALE");
  printDescent(5, DescentStep::kLineGoesOn);
  EXPECT_EQ(state.ancestorName, "Tom  HALE");
  EXPECT_EQ(state.ancestorSex, 'M');
  EXPECT_EQ(state.descendantName, "Eva  WOLF");
}

// The output is set to the printer only, yet the block appears on the console as well.
TEST_F(PersonBlockTest, TheConsoleShowsTheDescentBlockWithoutItsPrintedEmptyLines) {
  state.chosenDescendantRin = 7;
  printDescent(7, DescentStep::kLineComplete);
  EXPECT_EQ(fixture.console.dump(), R"(
 1 > Ida  HALF  (7)
       Born: 5 Jan 1850              Place1
       Died:
)");
}

}  // namespace
}  // namespace gorven
