/*
 * Runs the ahnentafel chart with scripted keys against a console, a printer and a data folder that
 * the tests can inspect afterwards. The first group checks where the output goes and what happens
 * when the printer fails, mostly against golden texts. The second group checks the page count that
 * is shown before printing, comparing it with the pages really printed. Keys must be queued before
 * the chart runs, because the run reads them as it goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "charts/ahnentafel_chart.h"
#include "charts/chart_sinks.h"
#include "dialogue/ahnentafel_dialogue.h"
#include "tests/charts/chart_families.h"
#include "tests/charts/chart_fixture.h"
#include "tests/support/exit_status.h"
#include "tests/support/index_entries.h"
#include "tests/support/texts.h"

namespace gorven::test {
namespace {

using test::ChartFixture;
using test::exitStatusOf;
using test::occurrences;

// Both texts are searched for literally in the transcript, so even the two blanks after the full
// stop matter.
constexpr const char* kDeviceFault = "Device I/O error.  Printer not on line or out of paper.";
constexpr const char* kRetryPrompt = "Enter <A>bort, or <R>etry";

class AhnentafelOutputTest : public ::testing::Test {
 protected:
  // Data and index are made for the same depth, so that the RINs in the index name people in the
  // records.
  void SetUp() override {
    fixture.writeData(test::pedigreeFamily(6));
    fixture.writeIndex(test::pedigreeIndex(6));
  }

  // The chart's printer bytes when nothing fails.
  std::string faultFreePrinterBytes() { return test::readGolden("ahnentafel_three_pages.printer.txt"); }

  // GoogleTest makes a new one for each test, but within a test its printer jobs and files add up
  // from run to run.
  ChartFixture fixture;
};

TEST_F(AhnentafelOutputTest, EveryKeyAnswersTheOutputQuestion) {
  // P, D and B count in either case; the other keys here select nothing, even those that are no
  // offered answer. The last key is two bytes starting with a null character, so its length has to
  // be given: without it the string would end before the first byte.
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
    // The runs share one folder, so a file left by the case before would pass for output of this
    // one.
    std::filesystem::remove(fixture.work.path() + "data/AHNENTAF.TXT");
    // Jobs pile up over the cases; only the difference belongs to this run.
    const size_t jobsBefore = fixture.printer.jobs().size();
    fixture.console.pressKey(c.key);
    fixture.runChart(runAhnentafelChart);
    EXPECT_TRUE(fixture.console.scriptDone()) << c.key;
    EXPECT_EQ(fixture.printer.jobs().size() - jobsBefore, c.printer ? 1u : 0u) << c.key;
    EXPECT_EQ(fixture.chartFileExists("AHNENTAF.TXT"), c.disk) << c.key;
  }
}

TEST_F(AhnentafelOutputTest, AnExistingChartFileIsReplaced) {
  // An x left before or after the new chart would make the comparison fail.
  fixture.work.write("data/AHNENTAF.TXT", std::string(20000, 'x'));
  fixture.console.press("D");
  fixture.runChart(runAhnentafelChart);
  EXPECT_EQ(fixture.chartFile("AHNENTAF.TXT"),
            test::withCrLf(test::readGolden("ahnentafel_three_pages.file.txt")));
}

TEST_F(AhnentafelOutputTest, ASecondChartStartsWithBothSelectionsNo) {
  fixture.console.press("B");
  fixture.runChart(runAhnentafelChart);
  // With the first file gone, a file found later can only come from the second run, which would
  // mean that the disk selection of "B" had survived.
  std::filesystem::remove(fixture.work.path() + "data/AHNENTAF.TXT");
  fixture.console.press("P");
  fixture.runChart(runAhnentafelChart);
  EXPECT_FALSE(fixture.chartFileExists("AHNENTAF.TXT"));
  ASSERT_EQ(fixture.printer.jobs().size(), 2u);
  EXPECT_EQ(fixture.printer.jobs()[1], fixture.printer.jobs()[0]);
}

TEST_F(AhnentafelOutputTest, ARetriedDeviceFaultPrintsTheFailedLineOnceWholeAndGoesOn) {
  // `write` is the printer write at which the fault begins and `times` how many attempts fail in a
  // row.
  static const struct {
    int write;
    int times;
  } cases[] = {{1, 1}, {12, 1}, {40, 3}, {152, 1}, {153, 2}};
  for (const auto& c : cases) {
    // A run of its own for each case, so that the printed bytes and the transcript hold this case
    // alone.
    ChartFixture run;
    run.writeData(test::pedigreeFamily(6));
    run.writeIndex(test::pedigreeIndex(6));
    run.printer.goOffLineAt(c.write, c.times);
    // Each failed attempt uses up one R: {40, 3} presses "BRRR".
    run.console.press("B" + std::string(static_cast<size_t>(c.times), 'R'));
    run.runChart(runAhnentafelChart);
    EXPECT_TRUE(run.console.scriptDone()) << c.write;
    EXPECT_EQ(test::visibleBytes(run.printer.printed()), faultFreePrinterBytes()) << c.write;
    // The same lines go to the disk as well; a retry that repeated the line for both outputs would
    // show here as a doubled line.
    EXPECT_EQ(run.chartFile("AHNENTAF.TXT"),
              test::withCrLf(test::readGolden("ahnentafel_three_pages.file.txt")))
        << c.write;
    const std::string transcript = run.console.transcript();
    EXPECT_EQ(occurrences(transcript, kDeviceFault), static_cast<size_t>(c.times)) << c.write;
    EXPECT_EQ(occurrences(transcript, kRetryPrompt), static_cast<size_t>(c.times)) << c.write;
  }
}

TEST_F(AhnentafelOutputTest, APrinterNotReadyIsADeviceFaultBeforeTheFirstByte) {
  // Two attempts fail before anything is printed, which the two R after the P answer. The failed
  // starts must not leave empty jobs behind, hence exactly one job below.
  fixture.printer.notReady(2);
  fixture.console.press("PRR");
  fixture.runChart(runAhnentafelChart);
  EXPECT_EQ(occurrences(fixture.console.transcript(), kDeviceFault), 2u);
  ASSERT_EQ(fixture.printer.jobs().size(), 1u);
  EXPECT_EQ(test::visibleBytes(fixture.printer.jobs()[0]), faultFreePrinterBytes());
}

TEST_F(AhnentafelOutputTest, AbortAtADeviceFaultEndsTheProgramWithoutSubmittingTheJob) {
  fixture.printer.goOffLineAt(50, 1);
  fixture.console.press("BA");
  // The abort ends the program from inside the chart, so the run is wrapped to turn that ending
  // into a status the test can compare.
  EXPECT_EQ(exitStatusOf([&] { fixture.runChart(runAhnentafelChart); }), kExitAborted);
  EXPECT_TRUE(fixture.printer.jobs().empty());
}

// Page 1: 6 heading lines, 48 entry lines and 4 generation headings make 58 counted lines; the count was
// exactly 56 after entry 24, so only entry 25 ends the page.
TEST_F(AhnentafelOutputTest, ThePrinterPageCountStartsAtSixAndEachGenerationHeadingAddsOne) {
  fixture.console.press("P");
  fixture.runChart(runAhnentafelChart);
  const std::string bytes = test::visibleBytes(fixture.printer.jobs()[0]);
  // visibleBytes writes a form feed as <0C>, so the first one marks the end of page 1.
  const std::string firstPage = bytes.substr(0, bytes.find("<0C>"));
  const size_t printedLines = occurrences(firstPage, "\n");
  // Entries 1 to 25 span five generations. The first heading belongs to the six heading lines;
  // each of the four later ones prints two lines but counts as one. So 62 printed lines less 4
  // give 58.
  const size_t laterHeadings = occurrences(firstPage, " Generation ") - 1;
  EXPECT_EQ(printedLines - laterHeadings, 58u);
  EXPECT_NE(firstPage.find(" 24  CORRIE, Mara (24) b: 4 Dec 1846 Dunbar\n 25  "), std::string::npos);
  EXPECT_EQ(firstPage.find(" 26  "), std::string::npos);
}

// The form feeds of a printer job: the chart ends each of its pages with one.
size_t pagesOf(const std::string& job) {
  return static_cast<size_t>(std::count(job.begin(), job.end(), '\f'));
}

// The transcript from the chart's first screen on, after the output question's screen.
std::string chartScreens(const ChartFixture& run) {
  const std::string transcript = run.console.transcript();
  // Cutting here also removes the question whether to print, which is still on screen 1. Runs with
  // and without that question can then be compared.
  const size_t chart = transcript.find("== screen 2\n");
  return chart == std::string::npos ? "" : transcript.substr(chart);
}

// A chart of `entries` entries, numbers 1, 2, 3, ..., on the pedigree of two generations: RIN 1 and its
// spouse first, then RINs 2 and 3 by turns, two lines each.
struct LongChart : ChartFixture {
  explicit LongChart(int entries) {
    writeData(test::pedigreeFamily(2));
    std::vector<IndexEntry> index;
    // 2 + n % 2 gives RIN 2 for even numbers and 3 for odd ones, so number 4 is RIN 2 again. The
    // numbers go far beyond the two generations in the records, which makes a chart of any length
    // from three people and a spouse.
    for (int n = 1; n <= entries; ++n) index.push_back(entryOf(double(n), float(n == 1 ? 1 : 2 + n % 2)));
    writeIndex(index);
  }
};

TEST(AhnentafelPagesTest, PrinterChartShowsTheNumberOfPagesOfItsJobBelowTheOutputQuestion) {
  // 2,690 entries make exactly 100 pages, the largest count here that prints without a further
  // question: the script holds one key and the run must finish with it.
  static const struct {
    int entries;
    const char* keys;
    const char* line;
  } cases[] = {
      {1, "P", "The chart will print on 1 page."},
      {63, "B", "The chart will print on 3 pages."},
      {2690, "p", "The chart will print on 100 pages."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LongChart run(c.entries);
    run.console.press(c.keys);
    run.runChart(runAhnentafelChart);
    EXPECT_TRUE(run.console.scriptDone());
    // The transcript gives the colours of a screen after its text, so this keeps the text of
    // screen 1 only.
    const std::string screen =
        run.console.transcript().substr(0, run.console.transcript().find("== colours 1"));
    EXPECT_EQ(screen,
              "== screen 1\n\n\n         Output to <P>rinter, <D>isk file, <B>oth, or <N>either ?\n\n" +
                  std::string(9, ' ') + c.line + "\n");
    ASSERT_EQ(run.printer.jobs().size(), 1u);
    // "The chart will print on " has 24 characters; what follows, such as "3 pages.", is compared
    // with the form feeds in the job.
    EXPECT_EQ(std::to_string(pagesOf(run.printer.jobs()[0])) + (c.entries == 1 ? " page." : " pages."),
              std::string(c.line).substr(24));
  }
}

TEST(AhnentafelPagesTest, PageCountIsThePagesOfThePrintedChart) {
  // RIN 1 is married (to RIN 8); the others of the pedigree have death lines or not.
  const std::string family = pedigreeFamily(3);
  // Numbers 4 to 8 are missing, so the chart goes from generation 2 straight to generation 4.
  std::vector<IndexEntry> gap = {entryOf(1, 1), entryOf(2, 2), entryOf(3, 3), entryOf(9, 7), entryOf(10, 4)};
  std::vector<IndexEntry> beyond52 = {entryOf(1, 1), entryOf(2, 2)};
  // One entry for each generation up to number 2^52, which a double holds exactly. Nearly every
  // entry starts a generation, so headings weigh far more in the count than in a full pedigree.
  for (int g = 2; g <= 52; ++g) beyond52.push_back(entryOf(std::ldexp(1.0, g), float(2 + g % 2)));
  // Neighbouring lengths, as from 56 to 60, move the end of the chart past a possible page end one
  // entry at a time.
  static const int kLengths[] = {1, 20, 28, 29, 30, 31, 56, 57, 58, 59, 60, 200, 700};
  std::vector<std::vector<IndexEntry>> indexes = {gap, beyond52};
  for (int length : kLengths) {
    std::vector<IndexEntry> index;
    // 1 + n % 8 runs through all eight RINs: 2 gives 3, 7 gives 8, 8 gives 1. Entries with
    // different numbers of lines are thereby mixed.
    for (int n = 1; n <= length; ++n) index.push_back(entryOf(double(n), float(n == 1 ? 1 : 1 + n % 8)));
    indexes.push_back(index);
  }
  for (const std::vector<IndexEntry>& entries : indexes) {
    SCOPED_TRACE(entries.size());
    ChartFixture run;
    run.writeData(family);
    run.writeIndex(entries);
    const Database db = openDatabase(*run.files, run.dataFolder);
    const AncestorIndex index = openAncestorIndex(*run.files);
    IndexFileEntries source(index);
    auto counter = std::make_unique<PageCounter>();
    // Taken before the move: the pointer `counter` is empty afterwards, while the object lives on
    // in `output`, which must stay in scope until the pages are read.
    const PageCounter& printed = *counter;
    ChartOutput output(std::move(counter));
    printAhnentafelChart(db, source, output);
    // The count reads the same `source` after the chart has gone through it, so reading must be
    // able to start again from the first entry.
    EXPECT_EQ(countAhnentafelPages(db, source), printed.pages());
  }
}

// A damaged index can hold any float as a RIN: the count reads such an entry as the chart does (the same
// pages, or the same failure), never taking the number for a place in its table.
TEST(AhnentafelPagesTest, ARinOfADamagedIndexIsCountedAsTheChartReadsIt) {
  const std::string family = pedigreeFamily(3);
  // In C++ the conversion of NaN, an infinity or 1e30 to an int is undefined, so such a value has
  // to be ruled out before it can serve as an index. 2.5 and 0 convert, but name no place of their
  // own.
  static const float kRins[] = {-1.0F,
                                -1e30F,
                                1e30F,
                                2.5F,
                                0.0F,
                                std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity()};
  for (const float rin : kRins) {
    SCOPED_TRACE(rin);
    ChartFixture run;
    run.writeData(family);
    // The odd RIN comes last, after two good entries, so a failure can strike when part of the
    // chart is already out.
    run.writeIndex({entryOf(1, 1), entryOf(2, 2), entryOf(3, rin)});
    const Database db = openDatabase(*run.files, run.dataFolder);
    const AncestorIndex index = openAncestorIndex(*run.files);
    IndexFileEntries source(index);
    auto counter = std::make_unique<PageCounter>();
    const PageCounter& printed = *counter;
    ChartOutput output(std::move(counter));
    std::string chartFailure;
    try {
      printAhnentafelChart(db, source, output);
    } catch (const std::exception& failure) {
      chartFailure = failure.what();
    }
    std::string countFailure;
    uint64_t pages = 0;
    try {
      pages = countAhnentafelPages(db, source);
    } catch (const std::exception& failure) {
      countFailure = failure.what();
    }
    // An empty text stands for success, so this also fails when only one of the two throws.
    EXPECT_EQ(countFailure, chartFailure);
    // After a failure the counter holds just the pages reached until then, which the count need
    // not match.
    if (chartFailure.empty()) {
      EXPECT_EQ(pages, printed.pages());
    }
  }
}

// The chart of `entries` entries without the printer: `key` is D (the chart file) or N.
struct ChartWithoutPrinter : LongChart {
  // The chart runs to its end in the constructor, so a finished run can be kept const and compared
  // with others.
  ChartWithoutPrinter(int entries, const char* key) : LongChart(entries) {
    console.press(key);
    runChart(runAhnentafelChart);
  }
};

// 2,700 entries print on 101 pages.
TEST(AhnentafelPagesTest, AChartOfMoreThanAHundredPagesIsPrintedOnlyWhenTheUserSaysSo) {
  // Refusing to print must leave what choosing no printer at all would have left: "BN" is compared
  // with the D run, "Pn" with the N run. Both are made once, before the cases.
  const ChartWithoutPrinter toDisk(2700, "D");
  const ChartWithoutPrinter toScreen(2700, "N");
  // In "bxY" the x is no answer; the question waits on until the Y.
  static const struct {
    const char* keys;  // the output question's, then the answer to the printing question
    bool disk;
    bool printed;
  } cases[] = {
      {"BN", true, false},
      {"Pn", false, false},
      {"bxY", true, true},
      {"Py", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    LongChart run(2700);
    run.console.press(c.keys);
    run.runChart(runAhnentafelChart);
    EXPECT_TRUE(run.console.scriptDone());
    // The printing question is the last one asked, so the last screen recorded at an input is the
    // one that shows it.
    const std::string& question = run.console.screensAtInput().back();
    EXPECT_NE(question.find("\n\n         The chart will print on 101 pages.\n\n"
                            "         Print it <Y>es, or <N>o and go on without the printer ?\n"),
              std::string::npos)
        << question;
    // The question stands on row 7. Nine blanks, "Print it " and "<" make 19 characters before the
    // Y, and ">es, or <" makes the 9 between Y and N.
    std::istringstream colours(run.console.coloursAtInput().back());
    std::string row;
    for (int i = 1; i <= 7; ++i) std::getline(colours, row);
    EXPECT_EQ(row.substr(0, 30), std::string(19, '7') + "F" + std::string(9, '7') + "F");

    const ChartFixture& without = c.disk ? toDisk : toScreen;
    EXPECT_EQ(chartScreens(run), chartScreens(without));
    ASSERT_EQ(run.chartFileExists("AHNENTAF.TXT"), c.disk);
    if (c.disk) {
      EXPECT_EQ(run.chartFile("AHNENTAF.TXT"), without.chartFile("AHNENTAF.TXT"));
    }
    if (c.printed) {
      ASSERT_EQ(run.printer.jobs().size(), 1u);
      EXPECT_EQ(pagesOf(run.printer.jobs()[0]), 101u);
    } else {
      // The printer must not be touched at all: no write, no finished job and none begun.
      EXPECT_EQ(run.printer.writes(), 0);
      EXPECT_TRUE(run.printer.jobs().empty());
      EXPECT_EQ(run.printer.currentJob(), "");
    }
  }
}

TEST(AhnentafelPagesTest, WithoutThePrinterNoPagesAreCountedOrShown) {
  for (const char* key : {"D", "N"}) {
    // A single key has to suffice although the chart would fill more than a hundred pages; a
    // question about printing would find the script empty.
    const ChartWithoutPrinter run(2700, key);
    EXPECT_TRUE(run.console.scriptDone()) << key;
    EXPECT_EQ(run.console.transcript().find("The chart will print"), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace gorven::test
