#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "charts/descendant_chart.h"
#include "tests/charts/descendant_scenario.h"
#include "tests/support/index_entries.h"

namespace gorven::test {
namespace {

using test::DescendantFixture;
using test::kCousinMarriage;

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

struct LineCase {
  int ancestorRin;
  int descendantRin;
  double ancestorNumber;  // 0: no line
  double descendantNumber;
};

void expectLines(const std::vector<IndexEntry>& entries, const std::vector<LineCase>& cases) {
  DescendantFixture fixture(kCousinMarriage, entries);
  const AncestorIndex index = openAncestorIndex(*fixture.files);
  IndexFileEntries source(index);
  for (const LineCase& c : cases) {
    const std::optional<LineOfDescent> line = findLineOfDescent(
        source, Rin(static_cast<float>(c.ancestorRin)), Rin(static_cast<float>(c.descendantRin)));
    ASSERT_EQ(line.has_value(), c.ancestorNumber > 0) << c.ancestorRin << " to " << c.descendantRin;
    if (!line) continue;
    EXPECT_EQ(line->ancestor.number, c.ancestorNumber) << c.ancestorRin << " to " << c.descendantRin;
    EXPECT_EQ(line->ancestor.rin.value(), c.ancestorRin) << c.ancestorRin;
    EXPECT_EQ(line->descendantNumber, c.descendantNumber) << c.ancestorRin << " to " << c.descendantRin;
  }
}

TEST(DescendantLineTest, LineEndsAtTheLowestNumberOfTheDescendantThatAnyNumberOfTheAncestorReaches) {
  // Hal (RIN 8) has the numbers 10 and 14, Ilse (RIN 9) 11 and 15, Edda (RIN 5) 5, Bert (RIN 2) 2.
  expectLines(test::ancestorEntries(kCousinMarriage, 1),
              {
                  {8, 1, 14, 1},
                  {9, 3, 15, 3},
                  {8, 7, 14, 7},
                  {4, 2, 4, 2},
                  {8, 2, 10, 2},  // 14 leads to 3, 10 to 2
                  {9, 5, 11, 5},  // 15 leads to 7, 11 to 5
                  {8, 4, 0, 0},   // neither number leads to 4
                  {3, 3, 0, 0},   // the same person twice
                  {1, 3, 0, 0},   // the order reversed
                  {10, 1, 0, 0},  // an ancestor that is not in the index
                  {8, 11, 0, 0},  // a descendant that is not in the index
              });
}

TEST(DescendantLineTest, LowestDescendantNumberWinsAndThenTheHighestAncestorNumberThatReachesIt) {
  // Written by hand: RIN 2 holds 2, 6 and 7; RIN 3 holds 4, 5, 12 and 30, which lead to 2, 2, 6 and 7.
  expectLines(entriesOf({{1, 1}, {2, 2}, {4, 3}, {5, 3}, {6, 2}, {7, 2}, {12, 3}, {30, 3}}),
              {{3, 2, 5, 2}, {3, 1, 30, 1}});
  // The order of the entries does not matter: RIN 3 holds 12 and 5, and 5 leads to 2.
  expectLines(entriesOf({{12, 3}, {6, 2}, {2, 2}, {5, 3}}), {{3, 2, 5, 2}});
}

TEST(DescendantLineTest, NumbersOfADamagedIndexNeverHangTheSearch) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  // RIN 2 holds 1e300, whose thousand halvings end in 5, 2 and 1, and 9.5, which leads to 4, 2 and 1: the
  // higher of the two starts the line to 2.
  const std::vector<IndexEntry> entries = entriesOf({{nan, 3},
                                                     {kInfinity, 2},
                                                     {-4, 3},
                                                     {0.5, 3},
                                                     {2, 3},
                                                     {4, 3},
                                                     {1e300, 2},
                                                     {9.5, 2},
                                                     {nan, 2},
                                                     {-1, 2},
                                                     {-kInfinity, 3}});
  expectLines(entries, {{2, 3, 1e300, 2}, {3, 2, 0, 0}});
}

// The lines of a chart file that name the persons of the line and their relationship.
std::vector<std::string> namesAndPhrase(const std::string& file) {
  std::vector<std::string> lines;
  for (const std::string& line : test::crLfLines(file)) {
    if (line.find("> ") != std::string::npos || line.find(" is the ") != std::string::npos) {
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(DescendantLineTest, ChartOfACousinMarriageFollowsTheLineThatReachesTheDescendant) {
  // Hal (RIN 8) holds the numbers 10 and 14.
  static const struct {
    int ancestorRin;
    int descendantRin;
    std::vector<std::string> file;  // empty: not a descendant
  } cases[] = {
      // 14 leads to 1, as the lowest number of the descendant and the highest of the ancestor always did.
      {8,
       1,
       {"     1> Hal  STENN  (8)", "     2> Gerd  STENN  (7)", "     3> Cara  ROE  (3)",
        "     4> Arno  QUILL  (1)", "      Hal  STENN is the greatgrandfather of Arno  QUILL"}},
      // 14 leads to 7 and 3, only 10 to Bert's number 2.
      {8,
       2,
       {"     1> Hal  STENN  (8)", "     2> Edda  STENN  (5)", "     3> Bert  QUILL  (2)",
        "      Hal  STENN is the grandfather of Bert  QUILL"}},
      // Neither number leads to Dag's number 4.
      {8, 4, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ancestorRin) + " to " + std::to_string(c.descendantRin));
    DescendantFixture fixture(kCousinMarriage);
    const bool line = !c.file.empty();
    fixture.choose(c.ancestorRin, c.descendantRin, line ? "D" : "Q");
    if (line) fixture.console.type("Cousins");
    EXPECT_EQ(fixture.run(), AfterChart::kAnotherRunOrQuit);
    EXPECT_TRUE(fixture.console.scriptDone());
    ASSERT_EQ(fixture.descendantFileExists(), line);
    if (line) {
      EXPECT_EQ(namesAndPhrase(fixture.descendantFile()), c.file);
    } else {
      EXPECT_NE(fixture.console.transcript().find("Individual  4  is not a descendant of  8"),
                std::string::npos);
    }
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
  // The length counts characters: sixteen of two bytes each.
  std::string accented;
  for (int i = 0; i < 16; ++i) accented += "Ü";
  EXPECT_EQ(centredTitle(accented), std::string(30, ' ') + accented);
}

}  // namespace
}  // namespace gorven::test
