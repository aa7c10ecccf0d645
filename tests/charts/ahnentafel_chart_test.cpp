#include <gtest/gtest.h>

#include <cmath>

#include "charts/charts.h"
#include "tests/charts/chart_families.h"
#include "tests/charts/chart_fixture.h"
#include "tests/support/families.h"

namespace gorven {
namespace {

using testing::ChartFixture;
using testing::readGolden;

// Runs the chart to both targets on the pedigree database with `entries` as its index.
void runChartToBothTargets(ChartFixture& fixture, const std::vector<IndexEntry>& entries) {
  fixture.writeData(testing::pedigreeFamily(6));
  fixture.writeIndex(entries);
  fixture.console.press("B");
  runAhnentafelChart(fixture.session);
  ASSERT_TRUE(fixture.console.scriptDone());
  ASSERT_EQ(fixture.printer.jobs().size(), 1u);
  EXPECT_EQ(fixture.printer.currentJob(), "");
}

void expectGoldens(const ChartFixture& fixture, const std::string& name) {
  EXPECT_EQ(fixture.console.transcript(), readGolden(name + ".screen.txt"));
  EXPECT_EQ(fixture.chartFile(), testing::withCrLf(readGolden(name + ".file.txt")));
  EXPECT_EQ(testing::visibleBytes(fixture.printer.printed()), readGolden(name + ".printer.txt"));
}

TEST(AhnentafelChartTest, ChartOfThreePrinterPagesMatchesItsGoldenFiles) {
  ChartFixture fixture;
  runChartToBothTargets(fixture, testing::pedigreeIndex(6));
  expectGoldens(fixture, "ahnentafel_three_pages");
}

TEST(AhnentafelChartTest, EmptyIndexGivesHeadingsEndLineAndTrailer) {
  ChartFixture fixture;
  runChartToBothTargets(fixture, {});
  expectGoldens(fixture, "ahnentafel_empty");
}

TEST(AhnentafelChartTest, IndexOfTheBaseIndividualAloneGivesOneEntryWithItsSpouse) {
  ChartFixture fixture;
  runChartToBothTargets(fixture, {IndexEntry{1, 1}});
  expectGoldens(fixture, "ahnentafel_single");
}

// Runs the chart to the chart file only and returns the file's lines.
std::vector<std::string> chartFileLines(const std::vector<IndexEntry>& entries) {
  ChartFixture fixture;
  fixture.writeData(testing::pedigreeFamily(2));
  fixture.writeIndex(entries);
  fixture.console.press("D");
  runAhnentafelChart(fixture.session);
  return testing::crLfLines(fixture.chartFile());
}

std::string paddedHeading(const char* generationText) {
  std::string text = generationText;
  text.resize(5, ' ');
  return std::string(29, '+') + " Generation " + text + std::string(32, '+');
}

TEST(AhnentafelChartTest, AnEntryBeyondAGapAdvancesTheGenerationOnceAndIsNotListed) {
  const std::vector<std::string> lines = chartFileLines({{1, 1}, {4, 2}, {5, 3}, {6, 2}});
  const std::vector<std::string> listing(lines.begin() + 3, lines.end() - 4);
  const std::vector<std::string> expected{
      " 1  BRANT, Tobias Ansel (1) b: Abt  5 Jul 1959 Bude, Cornwall, Scotland",
      "                     d: , Fife",
      "    Spouse: KELL, Tobias (4)  b: 2 Apr 1958 Bude, Cornwall, England",
      "",
      paddedHeading(" 2"),
      "",
      paddedHeading(" 3"),
      " 5  DUNMORE, Hugh (3) b: Bef  15 Aug 1930 Dunbar, Derby",
      "                     d: 9 Mar 1973 Girvan, Somerset",
      " 6  CORRIE, Ines Rose (2) b: 10 Jan 1931 Crail, Fife, England",
      "                     d: Frome, Derby",
  };
  EXPECT_EQ(listing, expected);
}

TEST(AhnentafelChartTest, ListingStopsBeforeGenerationFiftyThree) {
  std::vector<IndexEntry> entries;
  for (int g = 0; g <= 52; ++g) entries.push_back(IndexEntry{std::ldexp(1.0, g), 2});
  const std::vector<std::string> lines = chartFileLines(entries);
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[2], std::string(29, '+') + " Generation  1" + std::string(32, '+'));
  const std::vector<std::string> last(lines.end() - 7, lines.end());
  const std::vector<std::string> expected{
      paddedHeading(" 52"),
      " 2251799813685248  CORRIE, Ines Rose (2) b: 10 Jan 1931 Crail, Fife, England",
      "                     d: Frome, Derby",
      "",
      std::string(35, '+') + " THE END " + std::string(35, '+'),
      "",
      "     Created by GORVEN.EXE - genealogy charts for the terminal",
  };
  EXPECT_EQ(last, expected);
  int headings = 0;
  for (const std::string& line : lines) headings += line.find(" Generation ") != std::string::npos;
  EXPECT_EQ(headings, 52);
  EXPECT_NE(std::find(lines.begin(), lines.end(), paddedHeading(" 10")), lines.end());
}

// The entry line of the base individual is 36 characters and the birth place; a place piece holds at most
// 17 characters.
TEST(AhnentafelChartTest, ALineWiderThanTheScreenGoesOnAtTheNextRow) {
  static const struct {
    const char* lastPiece;
    size_t width;
    int endLineRow;
  } cases[] = {{"Abcdef", 80, 6}, {"Abcdefghijklmnopq", 91, 7}};
  for (const auto& c : cases) {
    ChartFixture fixture;
    writer::Family family;
    family.people = {testing::person("Ashdown", "Mara", "", 'M', {1850, 1, 5})};
    family.people[0].birthPlace = {"Abcdefghijklmnopq", "Bcdefghijklmnopqr", c.lastPiece};
    fixture.writeData(family);
    fixture.writeIndex({IndexEntry{1, 1}});
    fixture.console.press("N");
    runAhnentafelChart(fixture.session);
    const std::string line = " 1  ASHDOWN, Mara (1) b: 5 Jan 1850 Abcdefghijklmnopq, Bcdefghijklmnopqr, " +
                             std::string(c.lastPiece);
    ASSERT_EQ(line.size(), c.width);
    const testing::MemoryConsole& screen = fixture.console;
    EXPECT_EQ(screen.rowText(4), line.substr(0, 80)) << c.width;
    EXPECT_EQ(screen.rowText(5), line.substr(80)) << c.width;
    EXPECT_EQ(screen.rowText(c.endLineRow - 1), "") << c.width;
    EXPECT_EQ(screen.rowText(c.endLineRow), std::string(35, '+') + " THE END " + std::string(35, '+'))
        << c.width;
  }
}

}  // namespace
}  // namespace gorven
