#include <gtest/gtest.h>

#include <string>

#include "tests/charts/descendant_scenario.h"

namespace gorven {
namespace {

using testing::DescendantScenario;
using testing::expectGolden;
using testing::goldenForm;
using testing::kCousinMarriage;
using testing::kThirteenGenerations;
using testing::screenGolden;

// 78 characters: longer than the centring allows, so the title gets no leading blank.
const std::string kLongTitle = "Thirteen generations of the Tarn, Sorn, Rask, Quist, Pell and Orrin families..";

struct GoldenChart {
  const char* name;  // the golden files are <name>.screen, .txt for the chart file and .prn for the printer
  std::string_view family;
  int ancestorRin;
  int descendantRin;
  const char* outputKeys;
  std::string title;
};

void checkChart(const GoldenChart& c) {
  SCOPED_TRACE(c.name);
  DescendantScenario s(c.family);
  EXPECT_EQ(s.runChart(c.ancestorRin, c.descendantRin, c.outputKeys, c.title),
            AfterDescendantChart::kAnotherRunOrQuit);
  EXPECT_TRUE(s.console.scriptDone());
  const std::string name = c.name;
  expectGolden(name + ".screen", screenGolden(s.console));
  const char output = c.outputKeys[std::string(c.outputKeys).size() - 1];
  const bool disk = output == 'D' || output == 'B';
  const bool printer = output == 'P' || output == 'B';
  ASSERT_EQ(s.chartFile().has_value(), disk);
  if (disk) expectGolden(name + ".txt", goldenForm(*s.chartFile(), false));
  ASSERT_EQ(s.printer.jobs().size(), printer ? 1u : 0u);
  if (printer) expectGolden(name + ".prn", goldenForm(s.printer.jobs()[0], true));
  EXPECT_EQ(s.printer.currentJob(), "");
}

TEST(DescendantChartGoldenTest, FatherOfTheBaseIndividualToBothTargets) {
  checkChart({"descendant_father", kThirteenGenerations, 3, 1, "xB", "The Ashdown Line"});
}

TEST(DescendantChartGoldenTest, GrandmotherToTheChartFile) {
  checkChart({"descendant_grandmother", kThirteenGenerations, 5, 1, "D", "Orrin"});
}

TEST(DescendantChartGoldenTest, ThirteenGenerationsWithPrinterPages) {
  ASSERT_EQ(kLongTitle.size(), 78u);
  checkChart({"descendant_13_generations", kThirteenGenerations, 25, 1, "b", kLongTitle});
}

TEST(DescendantChartGoldenTest, LineEndingAtAParentOfTheBaseIndividualToThePrinter) {
  checkChart({"descendant_to_a_parent", kThirteenGenerations, 9, 3, "p", ""});
}

TEST(DescendantChartGoldenTest, CousinMarriageAncestorTakesItsHighestNumberOnTheScreenOnly) {
  checkChart({"descendant_cousin_marriage", kCousinMarriage, 8, 1, "N", ""});
}

}  // namespace
}  // namespace gorven
