/*
 * Checks how the bytes sent to a printer become sheets of text lines. The table cases send a
 * string through pagesOf and compare the whole list of pages. The last test prints a real chart,
 * whose own headers show whether the sheets were divided in the right places.
 */
#include "pictures/printed_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/ahnentafel_chart.h"
#include "dialogue/ahnentafel_dialogue.h"
#include "tests/charts/chart_families.h"
#include "tests/charts/chart_fixture.h"

namespace gorven::test {
namespace {

std::vector<TextPage> pagesOf(std::string_view printed, std::string_view control = "") {
  PrintedPages pages;
  pages.writeControl(control);
  pages.write(printed);
  pages.endJob();
  return pages.pages();
}

TEST(PrintedPagesTest, FormFeedsMakeTheSheetsAndLineFeedsTheLines) {
  const struct {
    const char* name;
    std::string printed;
    // Line ends after a form feed are blank lines at the top of the next sheet. A last sheet of
    // blank lines alone is dropped, but an empty one between two others stays. Lines break at 80
    // columns: 83 letters give 80 and 3.
    std::vector<TextPage> pages;
  } cases[] = {
      {"two sheets", "AB\r\nCD\r\n\f\r\n\r\nEF\r\n", {{"AB", "CD"}, {"", "", "EF"}}},
      {"line ends after the last form feed", "AB\r\n\f\r\n\r\n", {{"AB"}}},
      {"a blank sheet between two", "A\r\n\f\f\r\nB\r\n", {{"A"}, {}, {"", "B"}}},
      {"text before a form feed", "A\r\nB\f\r\nC\r\n", {{"A", "B"}, {"", "C"}}},
      {"a last line without its end", "A\r\nB", {{"A", "B"}}},
      {"nothing", "", {}},
      {"code page 437", "M\x9ALLER, H\x82l\x8Ane\r\n", {{"MÜLLER, Hélène"}}},
      {"control bytes",
       "A\x1b\x12"
       "B\x7f\r\n",
       {{"AB"}}},
      {"a long line", std::string(83, 'x') + "\r\n", {{std::string(80, 'x'), "xxx"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(pagesOf(c.printed), c.pages) << c.name;
}

TEST(PrintedPagesTest, ControlSequencesAreLeftOut) {
  // The sequence holds a letter and a line feed (6C, 0A), which would show if they were taken as
  // text.
  EXPECT_EQ(pagesOf("A\r\n", "\x1b\x6c\x0a"), std::vector<TextPage>{{"A"}});
}

// The Ahnentafel chart of three printer pages, printed to the sheets.
TEST(PrintedPagesTest, AChartsPrinterStreamGivesItsPagesWithTheirHeaders) {
  test::ChartFixture fixture;
  fixture.writeData(test::pedigreeFamily(6));
  fixture.writeIndex(test::pedigreeIndex(6));
  fixture.console.press("P");
  PrintedPages pages;
  CheckedPrinter printer(pages, fixture.recovery);
  runAhnentafelChart(fixture.console, *fixture.files, printer, fixture.dataFolder);
  ASSERT_EQ(pages.pages().size(), 3u);
  EXPECT_EQ(pages.pages()[0][3], ahnentafelHeading());
  // Index 1 is the sheet numbered 2; its header line is at index 2, not 3 as on the first sheet.
  for (size_t page = 1; page < 3; ++page) {
    EXPECT_EQ(pages.pages()[page][2], ahnentafelPageHeader(static_cast<int>(page) + 1)[2]) << page;
  }
  EXPECT_EQ(pages.pages()[2].back(), "     Created by GORVEN.EXE - genealogy charts for the terminal");
}

}  // namespace
}  // namespace gorven::test
