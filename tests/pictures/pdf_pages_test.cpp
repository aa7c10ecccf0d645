#include "pictures/pdf_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/ahnentafel_chart.h"
#include "tests/charts/chart_families.h"
#include "tests/charts/chart_fixture.h"

namespace gorven::test {
namespace {

TEST(PdfPagesTest, FormFeedsMakeTheSheetsAndLineFeedsTheLines) {
  const struct {
    const char* name;
    std::string printed;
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
      {"a line longer than 80 columns", std::string(83, 'x') + "\r\n", {{std::string(83, 'x')}}},
  };
  for (const auto& c : cases) EXPECT_EQ(printedSheets(c.printed), c.pages) << c.name;
}

// The lines and page breaks a chart sends make the sheets the printer fills with its bytes.
TEST(PdfPagesTest, LinesAndPageBreaksFillTheSheetsAsThePrinterDoes) {
  PdfPages pages;
  pages.writeLine("AB");
  pages.writeControl("\x1b\x6c\x0a");
  pages.writeLine(std::string(83, 'x'));
  pages.endPage();
  pages.writeLine("");
  pages.writeLine("C\fD");
  pages.endPage();
  pages.finish();
  const std::vector<TextPage> expected{{"AB", std::string(83, 'x')}, {"", "", "C"}, {"D"}};
  EXPECT_EQ(pages.pages(), expected);
  EXPECT_EQ(pages.pages(), printedSheets("AB\r\n" + std::string(83, 'x') + "\r\n\f\r\n\r\nC\fD\r\n\f\r\n"));
}

// Handed on, each sheet goes as soon as it is full, and none is kept.
TEST(PdfPagesTest, HandsEachSheetOnWhenItIsFull) {
  std::vector<TextPage> taken;
  PdfPages pages([&](const TextPage& sheet) { taken.push_back(sheet); });
  pages.writeLine("AB");
  EXPECT_TRUE(taken.empty());
  pages.endPage();
  EXPECT_EQ(taken, std::vector<TextPage>{{"AB"}});
  pages.writeLine("");
  pages.writeLine("C\fD");
  EXPECT_EQ(taken, (std::vector<TextPage>{{"AB"}, {"", "", "C"}}));
  pages.finish();
  EXPECT_EQ(taken, (std::vector<TextPage>{{"AB"}, {"", "", "C"}, {"D"}}));
  EXPECT_TRUE(pages.pages().empty());
}

// A line's text is UTF-8: its letters stay, whether code page 437 has them or not, a long line of them
// stays whole, and the graphic form of a control code does what the code did on the old printer.
TEST(PdfPagesTest, ALinesLettersStayAndItsControlCodesDoWhatThePrinterDid) {
  std::string accented;
  for (int i = 0; i < 83; ++i) accented += "\u00e9";
  PdfPages pages;
  pages.writeLine("M\u00fcller \u2640 \u0141\u25d9x\u263a\u2302y");
  pages.writeLine(accented);
  pages.finish();
  const std::vector<TextPage> expected{{"M\u00fcller "}, {" \u0141", "xy", accented}};
  EXPECT_EQ(pages.pages(), expected);
}

// The Ahnentafel chart of three printer pages, printed to the sheets.
TEST(PdfPagesTest, AChartsPrintedPagesGiveItsSheetsWithTheirHeaders) {
  test::ChartFixture fixture;
  fixture.writeData(test::pedigreeFamily(6));
  fixture.writeIndex(test::pedigreeIndex(6));
  const Database db = fixture.openData();
  const AncestorIndex index = openAncestorIndex(*fixture.files);
  IndexFileEntries entries(index);
  auto sink = std::make_unique<PdfPages>();
  const PdfPages& pages = *sink;
  ChartOutput output(std::move(sink));
  printAhnentafelChart(db, entries, output);
  ASSERT_EQ(pages.pages().size(), 3u);
  EXPECT_EQ(pages.pages()[0][3], ahnentafelHeading());
  for (size_t page = 1; page < 3; ++page) {
    EXPECT_EQ(pages.pages()[page][2], ahnentafelPageHeader(static_cast<int>(page) + 1)[1]) << page;
  }
  EXPECT_EQ(pages.pages()[2].back(), "     Created by GORVEN.EXE - genealogy charts for the terminal");
  EXPECT_EQ(pages.title(), "GORVEN Ahnentafel chart of BRANT, Tobias Ansel");
}

}  // namespace
}  // namespace gorven::test
