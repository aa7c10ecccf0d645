/*
 * Drives the descendant chart's questions with scripted keys and checks the screens, the chart
 * file and the printer after the run. Three endings are covered: a pair of people who are not on
 * one line of descent, a line that the index cannot follow to its end, and a second chart after a
 * first. The value returned by a run tells where the program goes next, which the answer to the
 * closing question decides.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/charts/descendant_scenario.h"
#include "tests/support/index_entries.h"
#include "tests/support/texts.h"

namespace gorven::test {
namespace {

using test::blanks;
using test::DescendantFixture;
using test::kCousinMarriage;
using test::kThirteenGenerations;

TEST(DescendantPromptsTest, PairsOffTheLineGetTheNotADescendantMessageAndTheClosingQuestion) {
  // R leads back to the chart type menu and Q to the other ending, in either case; in "xq" the x
  // is passed over. A person is not their own descendant, and the order of the pair matters, as
  // RINs 2 and 1 show.
  static const struct {
    std::string_view family;
    int ancestorRin;
    int descendantRin;
    const char* answer;
    AfterChart next;
    const char* message;
  } cases[] = {
      {kThirteenGenerations, 5, 5, "R", AfterChart::kChartTypeMenu,
       "Individual  5  is not a descendant of  5"},
      {kThirteenGenerations, 1, 5, "xq", AfterChart::kAnotherRunOrQuit,
       "Individual  5  is not a descendant of  1"},
      // RIN 2 is the base individual's wife, who is not in the index.
      {kThirteenGenerations, 3, 2, "r", AfterChart::kChartTypeMenu,
       "Individual  2  is not a descendant of  3"},
      {kThirteenGenerations, 2, 1, "Q", AfterChart::kAnotherRunOrQuit,
       "Individual  1  is not a descendant of  2"},
      {kCousinMarriage, 8, 4, "Q", AfterChart::kAnotherRunOrQuit, "Individual  4  is not a descendant of  8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    DescendantFixture fixture(c.family);
    fixture.choose(c.ancestorRin, c.descendantRin, c.answer);
    EXPECT_EQ(fixture.run(), c.next);
    EXPECT_TRUE(fixture.console.scriptDone());
    const auto& screen = fixture.console;
    EXPECT_EQ(screen.rowText(11), "");
    EXPECT_EQ(screen.rowText(12), blanks(14) + c.message);
    // Each RIN is coloured together with the blank on either side, three columns for one digit: 14
    // blanks and "Individual " make the 25 before the first, " is not a descendant of " the 24
    // between them. A RIN of two digits would need wider marks.
    EXPECT_EQ(screen.rowColours(12), std::string(14 + 11, '7') + "FFF" + std::string(24, '7') + "FFF");
    EXPECT_EQ(screen.rowText(13), "");
    EXPECT_EQ(screen.rowText(14), blanks(14) + "<R>e-enter or <Q>uit ?");
    EXPECT_EQ(screen.rowColours(14),
              std::string(15, '7') + "F" + std::string(13, '7') + "F" + std::string(6, '7'));
    EXPECT_EQ(screen.row(), 15);
    // The pair is refused before any output starts, so neither file nor printer is touched.
    EXPECT_FALSE(fixture.descendantFileExists());
    EXPECT_TRUE(fixture.printer.jobs().empty());
    EXPECT_EQ(fixture.printer.writes(), 0);
  }
}

TEST(DescendantPromptsTest, LineThatTheIndexCannotCompleteEndsInTheClosingQuestionWithoutPhrase) {
  // The index lacks Tobias (RIN 3, number 2), the child of Mara (RIN 5, number 5) on the line.
  DescendantFixture fixture(kThirteenGenerations, entriesOf({{1, 1}, {3, 4}, {4, 6}, {5, 5}}));
  // The script follows the order of the questions: the two RINs and the output, then the heading,
  // then the closing question.
  fixture.choose(5, 1, "D");
  fixture.console.type("Orrin");
  fixture.console.press("R");
  EXPECT_EQ(fixture.run(), AfterChart::kChartTypeMenu);
  const std::string transcript = fixture.console.transcript();
  EXPECT_NE(transcript.find(" 1 > Mara Lise ORRIN  (5)"), std::string::npos);
  // One person is printed and then neither a second line nor the phrase that names the
  // relationship nor the closing credit.
  EXPECT_EQ(transcript.find(" 2 > "), std::string::npos);
  EXPECT_EQ(transcript.find(" is the "), std::string::npos);
  EXPECT_EQ(transcript.find("Created by"), std::string::npos);
  EXPECT_NE(transcript.find("\n\n" + blanks(14) + "<R>e-enter or <Q>uit ?\n"), std::string::npos)
      << transcript;
  const std::string file = fixture.descendantFile();
  // Position 0 means that the file begins with this text, heading first. The file writes "1>"
  // where the screen has "1 >".
  EXPECT_EQ(file.find(blanks(36) + "Orrin\r\n \r\n     1> Mara Lise ORRIN  (5)\r\n"), 0u);
  EXPECT_EQ(file.find("is the"), std::string::npos);
}

TEST(DescendantPromptsTest, ChartAfterAnotherStartsWithBothSelectionsNo) {
  DescendantFixture fixture(kThirteenGenerations);
  ASSERT_EQ(fixture.runChart(3, 1, "B", "First"), AfterChart::kAnotherRunOrQuit);
  ASSERT_TRUE(fixture.descendantFileExists());
  // Only the second chart could bring the file back, and it asks for the printer alone.
  std::filesystem::remove(fixture.work.path() + "data/descdat.txt");
  ASSERT_EQ(fixture.runChart(5, 1, "P", "Second"), AfterChart::kAnotherRunOrQuit);
  EXPECT_FALSE(fixture.descendantFileExists());
  ASSERT_EQ(fixture.printer.jobs().size(), 2u);
  EXPECT_NE(fixture.printer.jobs()[1].find("Second"), std::string::npos);
  EXPECT_TRUE(fixture.console.scriptDone());
}

}  // namespace
}  // namespace gorven::test
