/*
 * Checks where the Ahnentafel chart goes and how it behaves when the printer fails. Each test
 * starts from the same pedigree of six generations, scripts the answer to the output question and
 * any answers to fault prompts, runs the chart and looks at the submitted jobs, the chart file and
 * the transcript. The golden files of the three-page chart serve as the fault-free result, so a
 * retried run has to end with exactly the same bytes. Faults must be set up on the printer before
 * the chart runs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "charts/ahnentafel_chart.h"
#include "tests/charts/chart_families.h"
#include "tests/charts/chart_fixture.h"
#include "tests/support/exit_status.h"
#include "tests/support/texts.h"

namespace gorven {
namespace {

using testing::ChartFixture;
using testing::exitStatusOf;
using testing::occurrences;

// Both texts are counted in the screen transcript, so they have to match what the program shows
// character for character.
constexpr const char* kDeviceFault = "Device I/O error.  Printer not on line or out of paper.";
constexpr const char* kRetryPrompt = "Enter <A>bort, or <R>etry";

// Writes the data and the index anew for each test, since GoogleTest builds a new fixture object
// every time.
class AhnentafelOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.writeData(testing::pedigreeFamily(6));
    fixture.writeIndex(testing::pedigreeIndex(6));
  }

  // The chart's printer bytes when nothing fails.
  std::string faultFreePrinterBytes() { return testing::readGolden("ahnentafel_three_pages.printer.txt"); }

  ChartFixture fixture;
};

TEST_F(AhnentafelOutputTest, EveryKeyAnswersTheOutputQuestion) {
  // Only P, D and B, in either case, select an output; any other key means neither. The last key
  // consists of two bytes and needs its length given, because the zero byte would otherwise end
  // the string. Its second byte must not be read as an answer of its own.
  static const struct {
    std::string key;
    bool printer;
    bool disk;
  } cases[] = {
      {"P", true, false},
      {"p", true, false},
      {"D", false, true},
      {"d", false, true},
      {"B", true, true},
      {"b", true, true},
      {"N", false, false},
      {"n", false, false},
      {"x", false, false},
      {"7", false, false},
      {std::string("\0H", 2), false, false},
  };
  for (const auto& c : cases) {
    // A file left by an earlier case would make the existence check pass for a key that writes
    // none. Removing a file that is not there is no error.
    std::filesystem::remove(fixture.work.path() + "data/AHNENTAF.TXT");
    // Jobs add up over the cases, so only the difference belongs to this key.
    const size_t jobsBefore = fixture.printer.jobs().size();
    fixture.console.pressKey(c.key);
    fixture.runAhnentafel();
    EXPECT_TRUE(fixture.console.scriptDone()) << c.key;
    EXPECT_EQ(fixture.printer.jobs().size() - jobsBefore, c.printer ? 1u : 0u) << c.key;
    EXPECT_EQ(fixture.chartFileExists(), c.disk) << c.key;
  }
}

TEST_F(AhnentafelOutputTest, AnExistingChartFileIsReplaced) {
  // The comparison covers the whole file, so old bytes left before the chart, or behind it where
  // the old file was longer, would be noticed.
  fixture.work.write("data/AHNENTAF.TXT", std::string(20000, 'x'));
  fixture.console.press("D");
  fixture.runAhnentafel();
  EXPECT_EQ(fixture.chartFile(), testing::withCrLf(testing::readGolden("ahnentafel_three_pages.file.txt")));
}

TEST_F(AhnentafelOutputTest, ASecondChartStartsWithBothSelectionsNo) {
  fixture.console.press("B");
  fixture.runAhnentafel();
  // Without this the file from the first run would hide whether the second run wrote one.
  std::filesystem::remove(fixture.work.path() + "data/AHNENTAF.TXT");
  fixture.console.press("P");
  fixture.runAhnentafel();
  EXPECT_FALSE(fixture.chartFileExists());
  ASSERT_EQ(fixture.printer.jobs().size(), 2u);
  // Equal bytes also show that page number and line count start afresh with each chart.
  EXPECT_EQ(fixture.printer.jobs()[1], fixture.printer.jobs()[0]);
}

TEST_F(AhnentafelOutputTest, ARetriedDeviceFaultPrintsTheFailedLineOnceWholeAndGoesOn) {
  // The printer fails at the given write, as many times in a row as stated. Each failure needs one
  // R after the B, so {40, 3} is scripted as "BRRR".
  static const struct {
    int write;
    int times;
  } cases[] = {{1, 1}, {12, 1}, {40, 3}, {152, 1}, {153, 2}};
  for (const auto& c : cases) {
    // A new fixture per case makes the count of writes start again and keeps earlier output out of
    // the comparison.
    ChartFixture run;
    run.writeData(testing::pedigreeFamily(6));
    run.writeIndex(testing::pedigreeIndex(6));
    run.printer.goOffLineAt(c.write, c.times);
    run.console.press("B" + std::string(static_cast<size_t>(c.times), 'R'));
    run.runAhnentafel();
    EXPECT_TRUE(run.console.scriptDone()) << c.write;
    EXPECT_EQ(testing::visibleBytes(run.printer.printed()), faultFreePrinterBytes()) << c.write;
    // A retry concerns the printer alone: the failed line must not reach the chart file a second
    // time.
    EXPECT_EQ(run.chartFile(), testing::withCrLf(testing::readGolden("ahnentafel_three_pages.file.txt")))
        << c.write;
    const std::string transcript = run.console.transcript();
    EXPECT_EQ(occurrences(transcript, kDeviceFault), static_cast<size_t>(c.times)) << c.write;
    EXPECT_EQ(occurrences(transcript, kRetryPrompt), static_cast<size_t>(c.times)) << c.write;
  }
}

TEST_F(AhnentafelOutputTest, APrinterNotReadyIsADeviceFaultBeforeTheFirstByte) {
  fixture.printer.notReady(2);
  // P chooses the printer, and each R answers one of the two faults.
  fixture.console.press("PRR");
  fixture.runAhnentafel();
  EXPECT_EQ(occurrences(fixture.console.transcript(), kDeviceFault), 2u);
  ASSERT_EQ(fixture.printer.jobs().size(), 1u);
  EXPECT_EQ(testing::visibleBytes(fixture.printer.jobs()[0]), faultFreePrinterBytes());
}

TEST_F(AhnentafelOutputTest, AbortAtADeviceFaultEndsTheProgramWithoutSubmittingTheJob) {
  // The fault comes in the middle of the chart, when earlier writes have already gone through, so
  // there is a partial job that must not be submitted.
  fixture.printer.goOffLineAt(50, 1);
  fixture.console.press("BA");
  EXPECT_EQ(exitStatusOf([&] { fixture.runAhnentafel(); }), kExitAborted);
  EXPECT_TRUE(fixture.printer.jobs().empty());
}

// Page 1: 6 heading lines, 48 entry lines and 4 generation headings make 58 counted lines; the count was
// exactly 56 after entry 24, so only entry 25 ends the page.
TEST_F(AhnentafelOutputTest, ThePrinterPageCountStartsAtSixAndEachGenerationHeadingAddsOne) {
  fixture.console.press("P");
  fixture.runAhnentafel();
  const std::string bytes = testing::visibleBytes(fixture.printer.jobs()[0]);
  // visibleBytes shows the form feed as "<0C>", so the text before it is the first page.
  const std::string firstPage = bytes.substr(0, bytes.find("<0C>"));
  const size_t printedLines = occurrences(firstPage, "\n");
  // The heading of generation 1 is already among the six lines the count starts with, so it is
  // taken off. Entries 1 to 25 reach into generation 5, which leaves four.
  const size_t laterHeadings = occurrences(firstPage, " Generation ") - 1;
  // A later heading prints a blank line and the heading itself but counts as one line. The page
  // thus has 62 printed lines, and 62 - 4 = 58.
  EXPECT_EQ(printedLines - laterHeadings, 58u);
  // Entry 24 has no death line, so entry 25 follows it directly. The two lines of 25 take the
  // count from 56 to 58, and the break comes after the whole entry, not between its lines.
  EXPECT_NE(firstPage.find(" 24  CORRIE, Mara (24) b: 4 Dec 1846 Dunbar\n 25  "), std::string::npos);
  EXPECT_EQ(firstPage.find(" 26  "), std::string::npos);
}

}  // namespace
}  // namespace gorven
