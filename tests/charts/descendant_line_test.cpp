#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "charts/descendant_chart.h"
#include "tests/charts/descendant_scenario.h"

namespace gorven {
namespace {

using testing::DescendantFixture;
using testing::kCousinMarriage;

TEST(DescendantLineTest, HalvingTheAncestorsNumberMustMeetTheDescendantsNumber) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  static const struct {
    double ancestor;
    double descendant;
    bool descends;
  } cases[] = {
      {2, 1, true},
      {3, 1, true},
      {13, 6, true},
      {13, 3, true},
      {13, 1, true},
      {10, 2, true},
      {14, 3, true},
      {4503599627370496.0, 1, true},
      {13, 2, false},
      {14, 2, false},
      {5, 5, false},
      {1, 2, false},
      {4, 3, false},
      {0, 0, false},
      {-3, -7, false},
      {kInfinity, 1, false},
      {std::nan(""), 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(descendsTo(c.ancestor, c.descendant), c.descends) << c.ancestor << " to " << c.descendant;
  }
}

TEST(DescendantLineTest, LowestNumberOfTheDescendantAndHighestOfTheAncestorAreTested) {
  // Hal (RIN 8) has the numbers 10 and 14, Ilse (RIN 9) 11 and 15, Edda (RIN 5) 5, Bert (RIN 2) 2.
  static const struct {
    int ancestorRin;
    int descendantRin;
    double ancestorNumber;  // 0: no line
    double descendantNumber;
  } cases[] = {
      {8, 1, 14, 1}, {9, 3, 15, 3}, {8, 7, 14, 7},
      {4, 2, 4, 2},  {8, 2, 0, 0},  // 10 would lead to 2, but 14 is the number tested
      {8, 5, 0, 0},                 // likewise through 10 to 5
      {3, 3, 0, 0},                 // the same person twice
      {1, 3, 0, 0},                 // the order reversed
      {10, 1, 0, 0},                // an ancestor that is not in the index
      {8, 11, 0, 0},                // a descendant that is not in the index
  };
  DescendantFixture fixture(kCousinMarriage);
  const AncestorIndex index = openAncestorIndex(*fixture.files);
  for (const auto& c : cases) {
    const std::optional<LineOfDescent> line = findLineOfDescent(index, c.ancestorRin, c.descendantRin);
    ASSERT_EQ(line.has_value(), c.ancestorNumber > 0) << c.ancestorRin << " to " << c.descendantRin;
    if (!line) continue;
    EXPECT_EQ(line->ancestor.number, c.ancestorNumber) << c.ancestorRin;
    EXPECT_EQ(line->ancestor.rin, c.ancestorRin) << c.ancestorRin;
    EXPECT_EQ(line->descendantNumber, c.descendantNumber) << c.ancestorRin;
  }
}

TEST(DescendantLineTest, TitleIsCentredByThirtyEightLessHalfItsLength) {
  static const struct {
    size_t length;
    size_t blanks;
  } cases[] = {{0, 38}, {1, 38}, {2, 37}, {16, 30}, {74, 1}, {75, 1}, {76, 0}, {77, 0}, {78, 0}, {200, 0}};
  for (const auto& c : cases) {
    const std::string title(c.length, 'T');
    EXPECT_EQ(centredTitle(title), std::string(c.blanks, ' ') + title) << c.length;
  }
}

}  // namespace
}  // namespace gorven
