/*
 * Checks the Ahnentafel chart at three levels: the whole chart run from its output question to the
 * trailer, the text lines built for one person, and the block that prints one index entry. The
 * whole-chart tests write a database and an index, script the answer key, run the chart and
 * compare what reached the screen, the chart file and the printer. Data and index must be in place
 * before the run, and the index decides which RIN is listed under which number. The block tests
 * share one output and one state between calls, so line and page counts carry over within a test.
 */
#include "charts/ahnentafel_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dialogue/ahnentafel_dialogue.h"
#include "tests/charts/chart_families.h"
#include "tests/charts/chart_fixture.h"
#include "tests/charts/entry_family.h"
#include "tests/support/index_entries.h"

namespace gorven::test {
namespace {

using test::ChartFixture;
using test::examplePerson;
using test::exampleSpouse;
using test::readGolden;

// Runs the chart to both targets on the pedigree database with `entries` as its index.
void runChartToBothTargets(ChartFixture& fixture, const std::vector<IndexEntry>& entries) {
  // Six generations make RINs 1 to 63, and the spouse of the base individual follows as RIN 64.
  fixture.writeData(test::pedigreeFamily(6));
  fixture.writeIndex(entries);
  fixture.console.press("B");
  fixture.runChart(runAhnentafelChart);
  // A failed ASSERT leaves only this helper; the calling test still goes on to its own checks.
  ASSERT_TRUE(fixture.console.scriptDone());
  ASSERT_EQ(fixture.printer.jobs().size(), 1u);
  EXPECT_EQ(fixture.printer.currentJob(), "");
}

// The golden files for screen and chart file end their lines in LF. The chart file holds CR LF, so
// its golden text is converted before the comparison, while the printer bytes are turned into
// readable text instead.
void expectGoldens(const ChartFixture& fixture, const std::string& name) {
  EXPECT_EQ(fixture.console.transcript(), readGolden(name + ".screen.txt"));
  EXPECT_EQ(fixture.chartFile("AHNENTAF.TXT"), test::withCrLf(readGolden(name + ".file.txt")));
  EXPECT_EQ(test::visibleBytes(fixture.printer.printed()), readGolden(name + ".printer.txt"));
}

TEST(AhnentafelChartTest, ChartOfThreePrinterPagesMatchesItsGoldenFiles) {
  ChartFixture fixture;
  runChartToBothTargets(fixture, test::pedigreeIndex(6));
  expectGoldens(fixture, "ahnentafel_three_pages");
  // The title takes the surname in capitals and both given names from RIN 1, which pedigreeFamily
  // names Brant, Tobias Ansel.
  EXPECT_EQ(fixture.printer.jobTitles(),
            std::vector<std::string>{"GORVEN Ahnentafel chart of BRANT, Tobias Ansel"});
}

TEST(AhnentafelChartTest, EmptyIndexGivesHeadingsEndLineAndTrailer) {
  ChartFixture fixture;
  runChartToBothTargets(fixture, {});
  expectGoldens(fixture, "ahnentafel_empty");
  // With no entry there is no base individual to name, yet the job is still submitted, with an
  // empty title.
  EXPECT_EQ(fixture.printer.jobTitles(), std::vector<std::string>{""});
}

TEST(AhnentafelChartTest, IndexOfTheBaseIndividualAloneGivesOneEntryWithItsSpouse) {
  ChartFixture fixture;
  runChartToBothTargets(fixture, {entryOf(1, 1)});
  expectGoldens(fixture, "ahnentafel_single");
}

// Runs the chart to the chart file only and returns the file's lines.
std::vector<std::string> chartFileLines(const std::vector<IndexEntry>& entries) {
  ChartFixture fixture;
  fixture.writeData(test::pedigreeFamily(2));
  fixture.writeIndex(entries);
  fixture.console.press("D");
  fixture.runChart(runAhnentafelChart);
  return test::crLfLines(fixture.chartFile("AHNENTAF.TXT"));
}

// The number is filled up with blanks to five characters, so " 2" and " 52" both give a heading of
// 78 characters. The heading of generation 1 is not padded and has 75, so it can't be built with
// this helper.
std::string paddedHeading(const char* generationText) {
  std::string text = generationText;
  text.resize(5, ' ');
  return std::string(29, '+') + " Generation " + text + std::string(32, '+');
}

// Numbers 2 and 3 are absent. Entry 4 is met while generation 1 is being listed; it opens
// generation 2, to which it does not belong, and is dropped. Entry 5 then opens generation 3 and
// is listed, as is 6. The heading of generation 2 therefore stands with nothing below it.
TEST(AhnentafelChartTest, AnEntryBeyondAGapAdvancesTheGenerationOnceAndIsNotListed) {
  const std::vector<std::string> lines = chartFileLines(entriesOf({{1, 1}, {4, 2}, {5, 3}, {6, 2}}));
  // Leaves out the first three lines, the last of which is the heading of generation 1, and the
  // four closing lines: a blank, the end line, a blank and the trailer.
  const std::vector<std::string> listing(lines.begin() + 3, lines.end() - 4);
  const std::vector<std::string> expected{
      " 1  BRANT, Tobias Ansel (1) b: Abt  5 Jul 1959 Bude, Cornwall, Scotland",
      "                     d: 3 Jan 2000 , Fife",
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

// Generation g starts at number 2^(g-1). The index holds the first number of generations 1 to 53,
// and the last one listed is 2^51 = 2251799813685248 in generation 52.
TEST(AhnentafelChartTest, ListingStopsBeforeGenerationFiftyThree) {
  std::vector<IndexEntry> entries;
  // Powers of two are exact in a double, so each entry falls precisely on the start of its
  // generation.
  for (int g = 0; g <= 52; ++g) entries.push_back(entryOf(std::ldexp(1.0, g), 2));
  const std::vector<std::string> lines = chartFileLines(entries);
  // Keeps the index 2 and the iterator seven lines before the end, both used below, inside the
  // list.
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
  // The comparison counts as 1 for a heading and 0 for another line.
  for (const std::string& line : lines) headings += line.find(" Generation ") != std::string::npos;
  EXPECT_EQ(headings, 52);
  EXPECT_NE(std::find(lines.begin(), lines.end(), paddedHeading(" 10")), lines.end());
}

// The entry line of the base individual is 36 characters and the birth place; a place piece holds at most
// 17 characters.
TEST(AhnentafelChartTest, ALineWiderThanTheScreenGoesOnAtTheNextRow) {
  // Two full pieces with their separators take 38 characters, so a last piece of 6 gives 36 + 38 +
  // 6 = 80 and one of 17 gives 91. A line of exactly 80 must not cost an additional row: only the
  // usual blank row 5 comes before the end line in row 6. With 91, the remaining 11 characters
  // fill row 5 and push the end line to row 7.
  static const struct {
    const char* lastPiece;
    size_t width;
    int endLineRow;
  } cases[] = {{"Abcdef", 80, 6}, {"Abcdefghijklmnopq", 91, 7}};
  for (const auto& c : cases) {
    ChartFixture fixture;
    fixture.writeData(
        R"(person 1 M surname="Ashdown" given="Mara" born="5 Jan 1850" bplace="Abcdefghijklmnopq|Bcdefghijklmnopqr|)" +
        std::string(c.lastPiece) + "\"");
    fixture.writeIndex({entryOf(1, 1)});
    fixture.console.press("N");
    fixture.runChart(runAhnentafelChart);
    const std::string line = " 1  ASHDOWN, Mara (1) b: 5 Jan 1850 Abcdefghijklmnopq, Bcdefghijklmnopqr, " +
                             std::string(c.lastPiece);
    // Has to hold before the substr(80) below, which throws on a shorter line; at exactly 80 it
    // gives an empty text.
    ASSERT_EQ(line.size(), c.width);
    const test::MemoryConsole& screen = fixture.console;
    EXPECT_EQ(screen.rowText(4), line.substr(0, 80)) << c.width;
    EXPECT_EQ(screen.rowText(5), line.substr(80)) << c.width;
    EXPECT_EQ(screen.rowText(c.endLineRow - 1), "") << c.width;
    EXPECT_EQ(screen.rowText(c.endLineRow), std::string(35, '+') + " THE END " + std::string(35, '+'))
        << c.width;
  }
}

// The lines as a list: the entry line, then the death line when there is one.
std::vector<std::string> listed(const AhnentafelLines& lines) {
  // An empty death text stands for no line at all, so it is left out instead of being listed as a
  // blank one.
  std::vector<std::string> list{lines.entry};
  if (!lines.death.empty()) list.push_back(lines.death);
  return list;
}

std::vector<std::string> entryLines(double number, const PersonTexts& person) {
  AhnentafelLines lines;
  ahnentafelEntryLines(number, person, lines);
  return listed(lines);
}

std::vector<std::string> spouseLines(const PersonTexts& spouse) {
  AhnentafelLines lines;
  ahnentafelSpouseLines(spouse, lines);
  return listed(lines);
}

TEST(AhnentafelLinesTest, EntryAndSpouseLinesReadAsTheExample) {
  std::vector<std::string> lines = entryLines(1, examplePerson());
  for (const std::string& line : spouseLines(exampleSpouse())) lines.push_back(line);
  // The date brings its own leading blank, since the line puts it directly after "b:".
  PersonTexts ancestor{"SURNAME", "Given1", "", " 12 Feb 1750/1751", "Place1", "", "", "130"};
  for (const std::string& line : entryLines(5, ancestor)) lines.push_back(line);
  const std::vector<std::string> expected{
      " 1  SURNAME, Given1 Given2 (123) b: 5 Jan 1850 Place1, Place2, Place3",
      "                     d: 3 Mar 1910 Place1, Place2",
      "    Spouse: SPOUSENAME, Given1 (124)  b: Abt  1852 Place1",
      " 5  SURNAME, Given1 (130) b: 12 Feb 1750/1751 Place1",
  };
  EXPECT_EQ(lines, expected);
}

TEST(AhnentafelLinesTest, GivenNamesDatesAndPlacesShapeTheEntryLines) {
  // Given2 alone serves as the given name in the entry line, but the spouse line never shows it.
  // Without a given name the comma goes too. The blank between date and place stays even if one of
  // them is empty, which explains the trailing blanks. A death date or a death place alone is
  // enough for a death line.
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
    EXPECT_EQ(entryLines(9, c.person), c.entry) << c.entry[0];
    EXPECT_EQ(spouseLines(c.person), c.spouse) << c.entry[0];
  }
}

// The number is 2^52 - 1, the highest of generation 52; it must appear with all 16 digits and no
// exponent.
TEST(AhnentafelLinesTest, LargeNumbersShowAllTheirDigits) {
  const PersonTexts person{"S", "", "", "", "", "", "", "1"};
  EXPECT_EQ(entryLines(4503599627370495.0, person)[0], " 4503599627370495  S (1) b: ");
}

// The first person has a death line and the second has none, so a death text that was not cleared
// would show up as a second line. Both functions are checked this way.
TEST(AhnentafelLinesTest, LinesWrittenIntoUsedRoomHoldOnlyTheNewEntry) {
  AhnentafelLines lines;
  ahnentafelEntryLines(1, examplePerson(), lines);
  const PersonTexts shorter{"S", "", "", "", "", "", "", "2"};
  ahnentafelEntryLines(3, shorter, lines);
  EXPECT_EQ(listed(lines), std::vector<std::string>{" 3  S (2) b: "});
  ahnentafelEntryLines(1, examplePerson(), lines);
  ahnentafelSpouseLines(shorter, lines);
  EXPECT_EQ(listed(lines), std::vector<std::string>{"    Spouse: S (2)  b: "});
}

// The number is not padded to a fixed width, so page 10 makes the line one character longer. The
// form feed is not part of the returned lines.
TEST(AhnentafelLinesTest, PageHeaderFollowsTheFormFeedLine) {
  const std::vector<std::string> expected{"", "                                   Page  2 ", ""};
  EXPECT_EQ(ahnentafelPageHeader(2), expected);
  EXPECT_EQ(ahnentafelPageHeader(10)[1], "                                   Page  10 ");
}

class AhnentafelBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.writeData(test::kEntryFamily);
    db = fixture.openData();
  }

  // Prints the Ahnentafel block of `rin` as number `number` to the printer only and returns the printed
  // lines.
  std::vector<std::string> printAhnentafel(double number, float rin) {
    // The printer keeps everything printed so far; remembering the size limits the result to the
    // bytes of this call.
    const size_t before = fixture.printer.printed().size();
    printAhnentafelBlock(db, printerOutput, state, entryOf(number, rin));
    return test::crLfLines(fixture.printer.printed().substr(before));
  }

  ChartFixture fixture;
  Database db;
  AhnentafelState state;
  // Initialized from fixture, so it has to be declared after it.
  ChartOutput printerOutput = fixture.outputTo(OutputTarget{true, false});
};

TEST_F(AhnentafelBlockTest, OnlyNumberOneIsFollowedByItsSpouse) {
  const std::vector<std::string> first = printAhnentafel(1, 3);
  const std::vector<std::string> expected{" 1  MOSS, Kit (3) b: 5 Jan 1850 Place1",
                                          "    Spouse: VANE, Joe (4)  b: 5 Jan 1850 Place1"};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(printAhnentafel(2, 3), std::vector<std::string>{" 2  MOSS, Kit (3) b: 5 Jan 1850 Place1"});
  // Two lines from the first call and one from the second: the count runs on between blocks.
  EXPECT_EQ(printerOutput.printerLinesOnPage(), 3);
}

// RIN 6 prints a single line. From 55 the count reaches 56 and the page goes on; from 56 it
// reaches 57, so the page ends and the count restarts at 3, the lines of the new header. The five
// printed lines are the entry, the form feed and that header.
TEST_F(AhnentafelBlockTest, AhnentafelPageBreaksAfterMoreThanFiftySixLines) {
  static const struct {
    int before;
    int after;
    int pageNumber;
    size_t printerLines;
  } cases[] = {{55, 56, 2, 1}, {56, 3, 3, 5}};
  for (const auto& c : cases) {
    printerOutput.startPrinterPage(c.before);
    state.pageNumber = 2;
    const std::vector<std::string> lines = printAhnentafel(2, 6);
    EXPECT_EQ(printerOutput.printerLinesOnPage(), c.after) << c.before;
    EXPECT_EQ(state.pageNumber, c.pageNumber) << c.before;
    ASSERT_EQ(lines.size(), c.printerLines) << c.before;
    if (c.printerLines > 1) {
      EXPECT_EQ(lines[1], "\f") << c.before;
      const std::vector<std::string> header(lines.begin() + 2, lines.end());
      // The header shows the number held before the break, and the state then moves on to 3, so
      // pageNumber is that of the next page to begin.
      EXPECT_EQ(header, ahnentafelPageHeader(2));
    }
  }
}

// Number 1 is the one that asks for a spouse, so a single line shows that none was found.
TEST_F(AhnentafelBlockTest, WithoutAPartnerNoSpouseIsPrinted) {
  EXPECT_EQ(printAhnentafel(1, 7).size(), 1u);
  EXPECT_EQ(printAhnentafel(1, 6).size(), 1u);
}

}  // namespace
}  // namespace gorven::test
