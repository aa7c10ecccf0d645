/*
 * Checks the lines of one descent entry, printed and on the console, against literal layouts, and
 * then the block that reads an entry from a data folder and moves the chart state on. The first
 * tests hand ready-made texts to the line builders. The later ones open a small family, print one
 * entry at a time and look at the printed lines, the page's line count and the state. That state
 * carries over from call to call within a test, so a test sets the fields its result depends on
 * before it prints.
 */
#include "charts/descendant_chart.h"

#include <gtest/gtest.h>

#include "tests/charts/chart_fixture.h"
#include "tests/charts/entry_family.h"

namespace gorven::test {
namespace {

TEST(DescentLinesTest, PrintedLinesReadAsTheExample) {
  DescentLines person = descentPersonLines(examplePerson(), 1, 8);
  // The date starts with a blank of its own, which separates it from "Marr:"; the builders add
  // none.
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
  ChartOutput output = fixture.outputTo(OutputTarget{});
  for (const ConsoleLine& line : descentPersonLines(examplePerson(), 1, 8).console)
    output.writeScreenLine(line);
  for (const ConsoleLine& line :
       descentSpouseLines(exampleSpouse(), {" 12 Jun 1875", "Place1, Place2"}, 8).console) {
    output.writeScreenLine(line);
  }
  EXPECT_EQ(fixture.console.dump(), R"(
 1 > Given1 Given2 SURNAME  (123)
       Born: 5 Jan 1850              Place1, Place2, Place3
       Died: 3 Mar 1910              Place1, Place2

     Spouse: Given1 Given2 SPOUSENAME  (124)
       Born: Abt  1852               Place1
       Died:
       Marr: 12 Jun 1875             Place1, Place2
)");
  // Row 1 is the empty line above the entry, so the name is on row 2: five normal cells for " 1 >
  // ", then 28 bright ones from "Given1" to "(123)". The spouse's name on row 6 stays normal.
  EXPECT_EQ(fixture.console.rowColours(2), "77777" + std::string(28, 'F'));
  EXPECT_EQ(fixture.console.rowColours(6), std::string(44, '7'));
  // The bright name must not leave its colour behind for whatever is written next.
  EXPECT_EQ(fixture.console.screen().colour(), kNormal);
}

TEST(DescentLinesTest, GenerationTenAndAboveMovesTheDetailLinesOneColumn) {
  const PersonTexts person{"SURNAME", "", "", "", "", "", "", "5"};
  const DescentLines lines = descentPersonLines(person, 10, 9);
  EXPECT_EQ(lines.printed[0], "     10>   SURNAME  (5)");
  // Indent 9 puts 14 blanks before the label instead of 13, and the date field shrinks from 20 to
  // 19. The line is 38 wide either way, so places keep their column.
  EXPECT_EQ(lines.printed[1], std::string(14, ' ') + "Born:" + std::string(19, ' '));
  EXPECT_EQ(lines.console[1][0].text, " 10 > ");
  EXPECT_EQ(lines.console[2][0].column, 9);
  const DescentLines spouse = descentSpouseLines(person, {}, 9);
  EXPECT_EQ(spouse.printed[0], "            Spouse:    SURNAME  (5)");
  // The spouse label stands two columns left of the details: 7 for indent 9, 6 for indent 8.
  EXPECT_EQ(spouse.console[1][0].column, 7);
  EXPECT_EQ(spouse.printed[3], std::string(14, ' ') + "Marr:" + std::string(19, ' '));
}

TEST(DescentLinesTest, WithoutGivenNamesTheNameKeepsItsBlanks) {
  // The name is joined without looking at empty parts, so the blank after each of the two given
  // names remains: two blanks, then the surname.
  const PersonTexts person{"SURNAME", "", "", "", "", "", "", "123"};
  const DescentLines lines = descentPersonLines(person, 1, 8);
  EXPECT_EQ(lines.printed[0], "     1>   SURNAME  (123)");
  EXPECT_EQ(lines.console[1][0].text + lines.console[1][1].text, " 1 >   SURNAME  (123)");
  EXPECT_EQ(descentName(person), "  SURNAME");
}

TEST(DescentLinesTest, ALongDateStaysApartFromItsPlace) {
  // At 22 characters this date overruns the 20 of its field. One blank then parts it from the
  // place, and without a place nothing follows it.
  const std::string longest = " Abt  31 Dec 1991/2246";
  const PersonTexts person{"S", "", "", longest, "Place1", longest, "", "1"};
  const DescentLines lines = descentPersonLines(person, 1, 8);
  EXPECT_EQ(lines.printed[1], "             Born: Abt  31 Dec 1991/2246 Place1");
  EXPECT_EQ(lines.printed[2], "             Died: Abt  31 Dec 1991/2246");
}

class DescentBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.writeData(kEntryFamily);
    db = fixture.openData();
  }

  // Prints the descent block of `rin` to the printer only and returns the printed lines.
  std::vector<std::string> printDescent(double rin, DescentStep expected) {
    // The fake printer keeps everything printed so far, so only the text after this position
    // belongs to the call below.
    const size_t before = fixture.printer.printed().size();
    EXPECT_EQ(printDescentBlock(db, printerOutput, state, Rin(static_cast<float>(rin))), expected)
        << "RIN " << rin;
    return crLfLines(fixture.printer.printed().substr(before));
  }

  // Must be declared before `printerOutput`, whose initializer uses it.
  ChartFixture fixture;
  Database db;
  DescentState state;
  ChartOutput printerOutput = fixture.outputTo(OutputTarget{true, false});
};

TEST_F(DescentBlockTest, TheSpouseIsTheWifeOfAManAndTheHusbandOfAnyoneElse) {
  // RIN 3 names couple 2 without being its husband or wife. Its sex is U, not M, so the husband,
  // RIN 4, is shown.
  static const struct {
    float rin;
    const char* spouseLine;
  } cases[] = {
      {1, "           Spouse:  Ann  REED  (2)"},
      {2, "           Spouse:  Tom  HALE  (1)"},
      {3, "           Spouse:  Joe  VANE  (4)"},
  };
  for (const auto& c : cases) {
    state.chosenDescendantRin = Rin(c.rin);
    const std::vector<std::string> lines = printDescent(c.rin, DescentStep::kLineComplete);
    // Four lines for the person (name, birth, death, empty) and five for the spouse, with the
    // marriage before the empty line. Index 4 is therefore the spouse's name and index 7 the
    // marriage.
    ASSERT_EQ(lines.size(), 9u) << c.rin;
    EXPECT_EQ(lines[4], c.spouseLine) << c.rin;
  }
}

TEST_F(DescentBlockTest, AMarriagePlaceWithOnlyItsThirdPieceIsEmpty) {
  state.chosenDescendantRin = Rin(8);
  const std::vector<std::string> lines = printDescent(8, DescentStep::kLineComplete);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7], "             Marr: 1878               ");
}

TEST_F(DescentBlockTest, DescentPageBreaksBetweenEntriesAfterMoreThanFiftyTwoLines) {
  static const struct {
    int before;
    int after;
    size_t printerLines;
  } cases[] = {{48, 52, 4}, {49, 4, 9}};
  for (const auto& c : cases) {
    printerOutput.startPrinterPage(c.before);
    state.currentNumber = 6;
    const std::vector<std::string> lines = printDescent(6, DescentStep::kLineGoesOn);
    EXPECT_EQ(printerOutput.printerLinesOnPage(), c.after) << c.before;
    ASSERT_EQ(lines.size(), c.printerLines) << c.before;
    if (c.printerLines > 4) {
      const std::vector<std::string> pageBreak(lines.begin() + 4, lines.end());
      EXPECT_EQ(pageBreak, (std::vector<std::string>{"\f", "", "", "", ""}));
    }
  }
}

TEST_F(DescentBlockTest, TheLastEntryOfTheLineEndsWithoutPageBreakOrStep) {
  static const struct {
    double currentNumber;
    float chosenDescendant;
  } cases[] = {{1, 99}, {12, 6}};
  // Either condition ends the line alone: number 1 with another RIN chosen, or the chosen RIN
  // while 12 could still be halved. The page count reaches 64 without a break.
  for (const auto& c : cases) {
    printerOutput.startPrinterPage(60);
    state.currentNumber = c.currentNumber;
    state.generationCounter = 4;
    state.indentColumn = 8;
    state.chosenDescendantRin = Rin(c.chosenDescendant);
    EXPECT_EQ(printDescent(6, DescentStep::kLineComplete).size(), 4u);
    EXPECT_EQ(printerOutput.printerLinesOnPage(), 64);
    EXPECT_EQ(state.currentNumber, c.currentNumber);
    EXPECT_EQ(state.generationCounter, 4);
  }
}

TEST_F(DescentBlockTest, CurrentNumberIsHalvedDownToOne) {
  state.currentNumber = 13;
  std::vector<double> numbers;
  // Each call prints first and steps afterwards: 13 becomes 6, then 3, then 1, dropping the
  // fraction. The fourth call finds 1 and ends the loop without a step, so three steps bring the
  // generation to 4.
  while (printDescentBlock(db, printerOutput, state, Rin(6)) == DescentStep::kLineGoesOn) {
    numbers.push_back(state.currentNumber);
  }
  EXPECT_EQ(numbers, (std::vector<double>{6, 3, 1}));
  EXPECT_EQ(state.generationCounter, 4);
}

TEST_F(DescentBlockTest, GenerationTenMovesTheIndentToNine) {
  state.currentNumber = 4096;
  state.generationCounter = 9;
  printDescent(6, DescentStep::kLineGoesOn);
  EXPECT_EQ(state.generationCounter, 10);
  EXPECT_EQ(state.indentColumn, 9);
  // The step after generation 9 has already set the new indent, so this second entry is the first
  // to show it.
  const std::vector<std::string> lines = printDescent(6, DescentStep::kLineGoesOn);
  EXPECT_EQ(lines[0], "     10> Sam  LONE  (6)");
  EXPECT_EQ(lines[1].substr(0, 19), std::string(14, ' ') + "Born:");
}

TEST_F(DescentBlockTest, TheFirstEntryNamesTheAncestorAndEveryEntryTheDescendant) {
  state.currentNumber = 8;
  printDescent(1, DescentStep::kLineGoesOn);
  EXPECT_EQ(state.ancestorName, "Tom  HALE");
  EXPECT_EQ(state.ancestorSex, 'M');
  EXPECT_EQ(state.descendantName, "Tom  HALE");
  // Eva is a woman, so an ancestor's sex that is still 'M' shows that later entries leave the
  // ancestor alone.
  printDescent(5, DescentStep::kLineGoesOn);
  EXPECT_EQ(state.ancestorName, "Tom  HALE");
  EXPECT_EQ(state.ancestorSex, 'M');
  EXPECT_EQ(state.descendantName, "Eva  WOLF");
}

TEST_F(DescentBlockTest, TheConsoleShowsTheDescentBlockWithoutItsPrintedEmptyLines) {
  state.chosenDescendantRin = Rin(7);
  printDescent(7, DescentStep::kLineComplete);
  EXPECT_EQ(fixture.console.dump(), R"(
 1 > Ida  HALF  (7)
       Born: 5 Jan 1850              Place1
       Died:
)");
}

TEST_F(DescentBlockTest, WithoutAPartnerNoSpouseAndNoMarriageIsPrinted) {
  // RIN 6 has no couple at all. RIN 7 has one with a date and a place but no husband, and its
  // marriage is left out too.
  for (float rin : {6.0f, 7.0f}) {
    state.chosenDescendantRin = Rin(rin);
    const std::vector<std::string> lines = printDescent(rin, DescentStep::kLineComplete);
    EXPECT_EQ(lines.size(), 4u) << rin;
    EXPECT_EQ(lines.back(), "") << rin;
  }
}

}  // namespace
}  // namespace gorven::test
