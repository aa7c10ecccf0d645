/*
 * Checks the text of the descendants report from its parts to the whole: the heading of a
 * generation, the wrapping of a long line, then one complete entry built from records. The entry
 * passes through gathering, numbering and line making in that order, each step taking the result
 * of the one before. Widths are counted in columns, not bytes, throughout.
 */
#include "descendants/descendants_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "descendants/wrapped_lines.h"
#include "tests/support/run_fixture.h"

namespace gorven::test {
namespace {

TEST(DescendantsReportTest, AGenerationHeadingSaysWhatItsPeopleAreToTheBase) {
  // From generation 5 on the ordinal is the generation less 3, so 14 gives 11th and 24 gives 21st.
  // Generation 4 would be the 1st and is written without a number. The cases cover the endings st,
  // nd, rd and th, and 11th, which does not take st.
  const struct {
    int generation;
    const char* heading;
  } cases[] = {
      {1, "Generation 1"},
      {2, "Generation 2: children"},
      {3, "Generation 3: grandchildren"},
      {4, "Generation 4: great-grandchildren"},
      {5, "Generation 5: 2nd great-grandchildren"},
      {6, "Generation 6: 3rd great-grandchildren"},
      {7, "Generation 7: 4th great-grandchildren"},
      {14, "Generation 14: 11th great-grandchildren"},
      {24, "Generation 24: 21st great-grandchildren"},
      {25, "Generation 25: 22nd great-grandchildren"},
      {26, "Generation 26: 23rd great-grandchildren"},
      {100, "Generation 100: 97th great-grandchildren"},
  };
  for (const auto& c : cases) EXPECT_EQ(generationHeading(c.generation), c.heading);
}

TEST(WrappedLinesTest, ALongLineBreaksAtBlanksUnderItsHangingIndent) {
  // A line may fill the width exactly: "  five six" has 10 columns. "  Spouse: Grünfelden" has 20
  // columns but 21 bytes in UTF-8, so counting bytes would break it too early. A word too long for
  // a line is cut: 10 columns first, then 8 after each indent of 2. Blanks at a break are dropped,
  // however many.
  const struct {
    std::string line;
    size_t indent;
    size_t width;
    std::vector<std::string> lines;
  } cases[] = {
      {"short line", 4, 20, {"short line"}},
      {"exactly twenty chars", 4, 20, {"exactly twenty chars"}},
      {"  Spouse: Grünfelden Müller", 10, 20, {"  Spouse: Grünfelden", "          Müller"}},
      {"one two three four five six", 2, 10, {"one two", "  three", "  four", "  five six"}},
      {"a-word-longer-than-the-line end", 2, 10, {"a-word-lon", "  ger-than", "  -the-lin", "  e end"}},
      {"    Spouse:    gap", 4, 12, {"    Spouse:", "    gap"}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrappedLines(c.line, c.indent, c.width), c.lines) << c.line;
  EXPECT_EQ(columnsOf("Désirée"), 7U);
}

// Names and places as long as the records hold them.
constexpr const char* kLongNames = R"(
person 1 M surname="Obermayer-Lindner" given="Maximilianus" given2="Josephus-Theodor" born="Abt 1850" bplace="Unterschönbergen|Kreis Hohenlinden|Königreich Bayern" died="1920"
person 2 F surname="Sankt-Gallenhofer" given="Maximiliana" given2="Josephina-Theres" born="1852" died="1930"
person 3 F surname="Obermayer-Lindner" given="Walburga" given2="Crescentia-Maria" born="1875"
couple 1 husband=1 wife=2 date="Bef 12 Sep 1874/1875" place="Unterschönbergen|Kreis Hohenlinden|Königreich Bayern"
child 3 of 1
)";

TEST(DescendantsReportTest, EveryLineOfAnEntryFitsEightyColumnsItsRestIndentedUnderIt) {
  RunFixture fixture;
  fixture.writeData(kLongNames);
  const PafStore store = fixture.openStore();
  const Descendancy found = gatherDescendancy(store, rinOfNumber(1), 0);
  const std::vector<std::string> numbers = descendantNumbers(found, Numbering::kDaboville);
  // Place 0 asks for the entry of the base alone; the child's 1.1 comes from the number at place
  // 1, so `numbers` has to belong to this same list.
  const std::vector<std::string> lines = descendantLines(found, numbers, Numbering::kDaboville, 0);
  // The marriage line stops at 76 columns because " Bayern" would make it 83. Its rest hangs under
  // the date, three columns further in than "m.".
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "1  Maximilianus Josephus-Theodor OBERMAYER-LINDNER (1)",
                       "    b. Abt 1850, Unterschönbergen, Kreis Hohenlinden, Königreich Bayern",
                       "    d. 1920",
                       "    Spouse: Maximiliana Josephina-Theres SANKT-GALLENHOFER (2), 1852-1930",
                       "    m. Bef 12 Sep 1874/1875, Unterschönbergen, Kreis Hohenlinden, Königreich",
                       "       Bayern",
                       "    Children:",
                       "      1.1 Walburga Crescentia-Maria OBERMAYER-LINDNER (3), b. 1875",
                   }));
  for (const std::string& line : lines) EXPECT_LE(columnsOf(line), kPageColumns) << line;
}

}  // namespace
}  // namespace gorven::test
