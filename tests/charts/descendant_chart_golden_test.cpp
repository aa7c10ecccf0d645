/*
 * Runs whole descendant charts from scripted keys and compares what reaches the screen, the chart
 * file and the printer with stored golden files. Each test passes one GoldenChart to checkChart,
 * which builds a fresh fixture, so no test depends on another. The last output key decides which
 * targets must have received the chart and which must have stayed untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/charts/descendant_scenario.h"

namespace gorven::test {
namespace {

using test::DescendantFixture;
using test::kCousinMarriage;
using test::kThirteenGenerations;
using test::readGolden;

// 78 characters: longer than the centring allows, so the title gets no leading blank.
const std::string kLongTitle =
    "Thirteen generations of the Tarn, Sorn, Rask, Quist, Pell and Orrin families..";

struct GoldenChart {
  // The golden files are <name>.screen.txt, .file.txt for the chart file and .printer.txt for the printer.
  const char* name;
  std::string_view family;
  int ancestorRin;
  int descendantRin;
  std::string outputKeys;
  std::string title;
  // The printer job's title, the names' blanks taken together.
  std::string jobTitle = "";
};

void checkChart(const GoldenChart& c) {
  SCOPED_TRACE(c.name);
  DescendantFixture fixture(c.family);
  EXPECT_EQ(fixture.runChart(c.ancestorRin, c.descendantRin, c.outputKeys, c.title),
            AfterChart::kAnotherRunOrQuit);
  EXPECT_TRUE(fixture.console.scriptDone());
  const std::string name = c.name;
  EXPECT_EQ(fixture.console.transcript(), readGolden(name + ".screen.txt"));
  // Only the last key counts as the choice: "xB" gives B, so file and printer are both expected,
  // "b" does the same, and "N" expects neither. outputKeys must not be empty, since back() needs a
  // character.
  const char output = static_cast<char>(std::toupper(static_cast<unsigned char>(c.outputKeys.back())));
  const bool disk = output == 'D' || output == 'B';
  const bool printer = output == 'P' || output == 'B';
  ASSERT_EQ(fixture.descendantFileExists(), disk);
  if (disk) {
    EXPECT_EQ(fixture.descendantFile(), test::withCrLf(readGolden(name + ".file.txt")));
  }
  ASSERT_EQ(fixture.printer.jobs().size(), printer ? 1u : 0u);
  if (printer) {
    EXPECT_EQ(test::visibleBytes(fixture.printer.printed()), readGolden(name + ".printer.txt"));
    EXPECT_EQ(fixture.printer.jobTitles(), std::vector<std::string>{c.jobTitle});
  }
  EXPECT_EQ(fixture.printer.currentJob(), "");
}

TEST(DescendantChartGoldenTest, FatherOfTheBaseIndividualToBothTargets) {
  checkChart({"descendant_father", kThirteenGenerations, 3, 1, "xB", "The Ashdown Line",
              "GORVEN descendant chart: Tobias ASHDOWN to Bram Oskar ASHDOWN"});
}

TEST(DescendantChartGoldenTest, GrandmotherToTheChartFile) {
  checkChart({"descendant_grandmother", kThirteenGenerations, 5, 1, "D", "Orrin"});
}

TEST(DescendantChartGoldenTest, ThirteenGenerationsWithPrinterPagesAndAnUncentredLongTitle) {
  // The blanks are 38 less half the length, here 38 - 39 = -1, hence none. Below 76 characters the
  // title would be indented again and this case lost.
  ASSERT_EQ(kLongTitle.size(), 78u);
  checkChart({"descendant_13_generations", kThirteenGenerations, 25, 1, "b", kLongTitle,
              "GORVEN descendant chart: Olga TARN to Bram Oskar ASHDOWN"});
}

TEST(DescendantChartGoldenTest, LineEndingAtAParentOfTheBaseIndividualToThePrinter) {
  checkChart({"descendant_to_a_parent", kThirteenGenerations, 9, 3, "p", "",
              "GORVEN descendant chart: Dora PELL to Tobias ASHDOWN"});
}

// RIN 8 holds the numbers 10 and 14; the line starts at 14 and halves to 7, 3 and 1. With N, only
// the transcript is compared.
TEST(DescendantChartGoldenTest, CousinMarriageAncestorTakesItsHighestNumberStraightToTheScreen) {
  checkChart({"descendant_cousin_marriage", kCousinMarriage, 8, 1, "N", ""});
}

}  // namespace
}  // namespace gorven::test
