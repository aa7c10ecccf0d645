#include "charts/chart_sinks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/charts/chart_fixture.h"

namespace gorven::test {
namespace {

// A chart's line in UTF-8: a letter code page 437 has, the graphic form of a form feed (as a damaged name
// holds it) and a letter code page 437 lacks.
const std::string kLine = "M\u00fcller \u2640 \u0141";

// The console and the printer take code page 437, the form feed's graphic form as the code itself and a
// letter the code page lacks as "?"; the chart file takes the line as it is.
TEST(ChartSinksTest, EachSinkConvertsALineForItsDevice) {
  ChartFixture fixture;
  ScreenSink screen(fixture.console);
  screen.writeLine(kLine);
  screen.writePieces({ConsolePiece{4, kBright, kLine}});
  EXPECT_EQ(fixture.console.rowText(1), "M\u00fcller \u2640 ?");
  EXPECT_EQ(fixture.console.rowText(2), "   M\u00fcller \u2640 ?");

  PrinterSink printer(*fixture.recoveringPrinter);
  printer.writeLine(kLine);
  printer.endPage();
  printer.finish();
  EXPECT_EQ(fixture.printer.jobs(), std::vector<std::string>{"M\x81ller \x0c ?\r\n\f\r\n"});

  ChartFileSink file(fixture.files->createTextFile("chart.txt"));
  file.writeLine(kLine);
  file.finish();
  EXPECT_EQ(fixture.work.read("chart.txt"), kLine + "\r\n");
}

// The printer ejects a sheet at each page break and at each form feed a line shows.
TEST(ChartSinksTest, ThePageCounterCountsTheSheetsThePrinterEjects) {
  PageCounter counter;
  counter.writeLine(kLine);
  counter.writeLine("no form feed");
  counter.endPage();
  counter.writeLine("\u2640\u2640");
  EXPECT_EQ(counter.pages(), 4u);
}

}  // namespace
}  // namespace gorven::test
