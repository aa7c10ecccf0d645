#include "pictures/pedigree_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "pictures/pedigree_chart.h"
#include "tests/pictures/picture_families.h"

namespace gorven::test {
namespace {

using Reference = PedigreeReference;

// A chart as the tables give it: its number, first person, where it continues, and its filled boxes.
struct ExpectedBox {
  int box;
  int rin;
  Reference reference = Reference::kNone;
  int chart = 0;
  int referredBox = 0;
};
struct ExpectedChart {
  int number;
  int firstGeneration;
  int fromChart;
  int fromBox;
  std::vector<ExpectedBox> boxes;  // every filled box, in order
};

void expectCharts(const std::vector<PedigreeChart>& charts, const std::vector<ExpectedChart>& expected,
                  const char* name) {
  ASSERT_EQ(charts.size(), expected.size()) << name;
  for (size_t i = 0; i < charts.size(); ++i) {
    const PedigreeChart& chart = charts[i];
    const ExpectedChart& e = expected[i];
    EXPECT_EQ(chart.number, e.number) << name;
    EXPECT_EQ(chart.firstGeneration, e.firstGeneration) << name << ", chart " << e.number;
    EXPECT_EQ(chart.fromChart, e.fromChart) << name << ", chart " << e.number;
    EXPECT_EQ(chart.fromBox, e.fromBox) << name << ", chart " << e.number;
    std::vector<int> filled;
    for (int box = 1; box <= kPedigreeBoxes; ++box) {
      if (chart.boxes[static_cast<size_t>(box)].rin.isSomeone()) filled.push_back(box);
    }
    std::vector<int> expectedFilled;
    for (const ExpectedBox& box : e.boxes) expectedFilled.push_back(box.box);
    EXPECT_EQ(filled, expectedFilled) << name << ", chart " << e.number;
    for (const ExpectedBox& box : e.boxes) {
      const PedigreeBox& here = chart.boxes[static_cast<size_t>(box.box)];
      const std::string where =
          std::string(name) + ", chart " + std::to_string(e.number) + " box " + std::to_string(box.box);
      EXPECT_EQ(here.rin, rinOfNumber(box.rin)) << where;
      EXPECT_EQ(here.reference, box.reference) << where;
      EXPECT_EQ(here.chart, box.chart) << where;
      EXPECT_EQ(here.box, box.referredBox) << where;
    }
  }
}

std::vector<ExpectedBox> numbered(int from, int to) {
  std::vector<ExpectedBox> boxes;
  for (int box = from; box <= to; ++box) boxes.push_back({box, box});
  return boxes;
}

// The parents of a RIN as the tables give them: father, mother and couple, 0 for none.
struct Recorded {
  int father;
  int mother;
  int couple;
};

// Families given by their parents alone, RIN by RIN.
TEST(PedigreeLayoutTest, ReferencesOfSmallFamilies) {
  using ParentsByRin = std::map<int, Recorded>;
  std::vector<ExpectedBox> grandfatherTwice = numbered(1, 11);
  grandfatherTwice.push_back({20, 4, Reference::kSeeBox, 1, 4});
  grandfatherTwice.push_back({21, 21});
  const struct {
    const char* name;
    ParentsByRin parents;
    std::vector<ExpectedChart> charts;
  } cases[] = {
      {"no ancestors", {}, {{1, 1, 0, 0, {{1, 1}}}}},
      {"only a mother", {{1, {0, 3, 1}}}, {{1, 1, 0, 0, {{1, 1}, {3, 3}}}}},
      // The grandfather RIN 4 is also the father of box 10: in the fifth column, he refers to box 4.
      {"a grandfather twice",
       {{1, {2, 3, 1}}, {2, {4, 5, 2}}, {3, {6, 7, 3}}, {4, {8, 9, 4}}, {5, {10, 11, 5}}, {10, {4, 21, 6}}},
       {{1, 1, 0, 0, grandfatherTwice}}},
      // RIN 1 is recorded as the father of his own father: the loop ends in the fifth column.
      {"a loop",
       {{1, {2, 3, 1}}, {2, {1, 5, 2}}},
       {{1,
         1,
         0,
         0,
         {{1, 1},
          {2, 2},
          {3, 3},
          {4, 1},
          {5, 5},
          {8, 2},
          {9, 3},
          {16, 1, Reference::kSeeBox, 1, 1},
          {17, 5}}}}},
  };
  for (const auto& c : cases) {
    const auto parentsOf = [&](Rin rin) {
      const auto found = c.parents.find(static_cast<int>(rin.value()));
      if (found == c.parents.end()) return Parents{};
      const Recorded& parents = found->second;
      return Parents{rinOfNumber(parents.father), rinOfNumber(parents.mother), MarriageId(parents.couple)};
    };
    expectCharts(layOutPedigree(Rin(1), 0, parentsOf), c.charts, c.name);
  }
}

// The collapsing ancestry: generation g holds RINs 2g and 2g + 1, the children of the next generation's
// couple, so a chart shows the same two people again and again in each column: the chart of `root`
// whose parents are `father` and `father` + 1, over five generations.
std::vector<ExpectedBox> collapsingChart(int root, int father) {
  std::vector<ExpectedBox> boxes{{1, root}};
  for (int box = 2; box <= kPedigreeBoxes; ++box) {
    const int column = pedigreeColumn(box);
    boxes.push_back({box, father + 2 * (column - 1) + box % 2});
  }
  return boxes;
}

// The fifth column's first two people start charts `chart` and `chart` + 1; everybody after them refers
// to those.
void continueFifthColumn(std::vector<ExpectedBox>& boxes, int chart) {
  for (int box = kFirstFifthColumnBox; box <= kPedigreeBoxes; ++box) {
    ExpectedBox& here = boxes[static_cast<size_t>(box - 1)];
    here.reference = box < 18 ? Reference::kContinued : Reference::kSeeChart;
    here.chart = chart + box % 2;
    here.referredBox = 1;
  }
}

TEST(PedigreeLayoutTest, ACollapsingPedigreeDrawsEachPersonsAncestorsOnce) {
  test::CollapsingFamily family(12);
  const PafStore store = family.openStore();
  const auto parentsOf = [&](Rin rin) { return store.parents(rin); };
  std::vector<ExpectedBox> first = collapsingChart(1, 2);
  continueFifthColumn(first, 2);
  std::vector<ExpectedBox> second = collapsingChart(8, 10);
  continueFifthColumn(second, 4);
  // RIN 9 shares her parents with RIN 8, whose chart shows them already; and so RIN 17 with RIN 16.
  const std::vector<ExpectedBox> third{
      {1, 9}, {2, 10, Reference::kSeeChart, 2, 2}, {3, 11, Reference::kSeeChart, 2, 3}};
  const std::vector<ExpectedBox> fifth{
      {1, 17}, {2, 18, Reference::kSeeChart, 4, 2}, {3, 19, Reference::kSeeChart, 4, 3}};
  // Chart 4 reaches the last generation, 13, whose people have no parents.
  expectCharts(layOutPedigree(Rin(1), 0, parentsOf),
               {{1, 1, 0, 0, first},
                {2, 5, 1, 16, second},
                {3, 5, 1, 17, third},
                {4, 9, 2, 16, collapsingChart(16, 18)},
                {5, 9, 2, 17, fifth}},
               "the whole pedigree");
  // Six generations: charts 2 and 3 hold generation 6 only, whose ancestors are left out.
  expectCharts(layOutPedigree(Rin(1), 6, parentsOf),
               {{1, 1, 0, 0, first},
                {2, 5, 1, 16, {{1, 8}, {2, 10}, {3, 11}}},
                {3, 5, 1, 17, {{1, 9}, {2, 10}, {3, 11}}}},
               "six generations");
  expectCharts(layOutPedigree(Rin(1), 5, parentsOf), {{1, 1, 0, 0, collapsingChart(1, 2)}},
               "five generations");
}

// Without a bound every ancestor is reached, and there are no more charts than people: the pedigree of
// 4,194,303 paths.
TEST(PedigreeLayoutTest, TheWholePedigreeOfMillionsOfPathsHasAChartForFewPeople) {
  test::CollapsingFamily family(21);
  const PafStore store = family.openStore();
  const Pedigree pedigree = readPedigree(store, Rin(1), 0);
  EXPECT_LE(pedigree.charts.size(), pedigree.people.size());
  EXPECT_EQ(pedigree.people.size(), 43u);
  int deepest = 0;
  for (const PedigreeChart& chart : pedigree.charts) {
    for (int box = 1; box <= kPedigreeBoxes; ++box) {
      if (!chart.boxes[static_cast<size_t>(box)].rin.isSomeone()) continue;
      deepest = std::max(deepest, chart.firstGeneration + pedigreeColumn(box));
    }
  }
  EXPECT_EQ(deepest, 22);
}

}  // namespace
}  // namespace gorven::test
