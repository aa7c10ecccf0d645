#include "pictures/text_pages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/pictures/picture_tools.h"
#include "tests/support/environment_variable.h"

namespace gorven::test {
namespace {

using test::pdfInfo;
using test::pdfPageLines;

// Sizes are in points of 1/72 inch, the unit pdfinfo reports, so 210 mm comes to 595.276.
const Paper kA4{"a4", 595.276, 841.89};
const Paper kLetter{"letter", 612, 792};
// DejaVu Sans Mono's measures.
constexpr FontMeasures kMono{0.602, 0.928, 0.236};

TEST(TextPageLayoutTest, ThePagesColumnsFillTheWidthAndTheLinesTheHeight) {
  const struct {
    const Paper& paper;
    size_t lines;
    size_t columns;
    bool fillsHeight;  // otherwise the lines stand at the widest pitch
    bool fillsWidth;   // otherwise the font has shrunk
  } cases[] = {{kA4, 60, 80, true, true},      {kLetter, 60, 80, true, true}, {kA4, 87, 80, true, false},
               {kLetter, 87, 80, true, false}, {kA4, 20, 80, false, true},    {kA4, 1, 80, false, true},
               {kA4, 60, 117, false, true},    {kLetter, 90, 96, true, false}};
  for (const auto& c : cases) {
    const TextPageLayout layout = textPageLayout(c.paper, c.lines, c.columns, kMono);
    const std::string name =
        c.paper.name + ", " + std::to_string(c.lines) + " lines of " + std::to_string(c.columns) + " columns";
    EXPECT_NEAR(layout.margin, 42.5, 1) << name;  // 15 mm
    const double columns = static_cast<double>(c.columns) * kMono.advance * layout.fontSize;
    const double width = c.paper.width - 2 * layout.margin;
    EXPECT_LE(columns, width + 1e-9) << name;
    EXPECT_EQ(columns > width - 1e-9, c.fillsWidth) << name;
    const double bottom = layout.firstBaseline + static_cast<double>(c.lines - 1) * layout.linePitch +
                          kMono.descent * layout.fontSize;
    EXPECT_LE(bottom, c.paper.height - layout.margin + 1e-9) << name;
    EXPECT_EQ(bottom > c.paper.height - layout.margin - 1e-9, c.fillsHeight) << name;
    EXPECT_GE(layout.linePitch, layout.fontSize - 1e-9) << name;
    EXPECT_LE(layout.linePitch, 1.25 * layout.fontSize + 1e-9) << name;
  }
}

// A page needs the columns of its widest line, in characters, and 80 at least.
TEST(TextPageLayoutTest, APageNeedsTheColumnsOfItsWidestLine) {
  const struct {
    TextPage page;
    size_t columns;
  } cases[] = {{{}, 80},
               {{"short", ""}, 80},
               {{std::string(80, 'x')}, 80},
               {{"a", std::string(81, 'x'), "b"}, 81},
               {{"M\u00fcller, J\u00f6rg " + std::string(100, '-')}, 113}};
  for (const auto& c : cases) EXPECT_EQ(textPageColumns(c.page), c.columns) << c.columns;
}

std::vector<TextPage> threePages() {
  TextPage first{"", "",
                 "", "                            AHNENTAFEL CHART",
                 "", " 9  MÜLLER, Hélène (9) b: 16 Nov 1879 Crail, Somerset"};
  TextPage second{"", "", "                                   Page 2", "", " 10  BRANT, Tobias (10)"};
  TextPage third{"", "", "                                   Page 3", "", std::string(80, 'x')};
  // This makes 85 lines, too many for the font that fills the width by the measures above, while
  // the third page's 80 letters are expected to span it. The pages therefore have to be laid out
  // each by its own line count.
  for (int i = 0; i < 80; ++i) second.push_back("line " + std::to_string(i));
  return {first, second, third};
}

TEST(TextPagesPdfTest, HasOnePageOfThePaperForEachTextPage) {
  const struct {
    const Paper& paper;
    const char* size;
  } cases[] = {{kA4, "595.276 x 841.89 pts (A4)"}, {kLetter, "612 x 792 pts (letter)"}};
  for (const auto& c : cases) {
    const auto info = pdfInfo(textPagesPdf(threePages(), c.paper, "GORVEN Ahnentafel chart of X"));
    EXPECT_EQ(info.at("Pages"), "3") << c.paper.name;
    EXPECT_EQ(info.at("Page size"), c.size) << c.paper.name;
    EXPECT_EQ(info.at("Title"), "GORVEN Ahnentafel chart of X") << c.paper.name;
  }
}

// The words of a line, without the blanks between them, which pdftotext guesses from the positions.
std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The lines that hold words, as words.
std::vector<std::vector<std::string>> wordLines(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> found;
  for (const std::string& line : lines) {
    // Blank lines are dropped from both sides of a comparison, because the vertical gaps need not
    // come back as the same number of empty lines. The form feed pdftotext puts after a page
    // counts as white space and vanishes here as well.
    if (!wordsOf(line).empty()) found.push_back(wordsOf(line));
  }
  return found;
}

// pdftotext gives the lines back, each line's words in order.
TEST(TextPagesPdfTest, TheLinesAreRealText) {
  const std::vector<TextPage> pages = threePages();
  const std::string pdf = textPagesPdf(pages, kA4, "");
  for (size_t page = 0; page < pages.size(); ++page) {
    EXPECT_EQ(wordLines(pdfPageLines(pdf, static_cast<int>(page) + 1)), wordLines(pages[page])) << page;
  }
}

// The columns of the monospaced text fill the sheet between the margins of about 15 mm.
TEST(TextPagesPdfTest, EightyColumnsSpanTheWidthBetweenTheMargins) {
  const std::vector<test::PdfWord> words = test::pdfWords(textPagesPdf(threePages(), kA4, ""));
  // The row has no blanks, so it comes back as a single word whose box spans all 80 columns.
  const std::vector<test::PdfWord> xs = test::wordsOf(words, std::string(80, 'x'));
  ASSERT_EQ(xs.size(), 1u);
  EXPECT_NEAR(xs[0].xMin, 42.5, 1);
  EXPECT_NEAR(xs[0].xMax, kA4.width - 42.5, 1);
}

// A line wider than 80 columns stays one line of whole words, its page set in the size that spans it
// between the margins; the other pages keep their 80 columns.
TEST(TextPagesPdfTest, APageOfALongLineIsSetInTheSizeThatFitsIt) {
  const std::string longLine =
      " 9  WINDSOR, Elizabeth Alexandra Mary (9) b: 21 Apr 1926 Mayfair, London, "
      "England, Great Britain";
  ASSERT_GT(longLine.size(), 90u);
  const std::vector<TextPage> pages{{std::string(80, 'x')}, {"", longLine, "short"}};
  const std::string pdf = textPagesPdf(pages, kA4, "");
  EXPECT_EQ(wordLines(pdfPageLines(pdf, 2)), wordLines(pages[1]));
  const std::vector<test::PdfWord> words = test::pdfWords(pdf);
  const std::vector<test::PdfWord> first = test::wordsOf(words, "9");
  const std::vector<test::PdfWord> last = test::wordsOf(words, "Britain");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(last.size(), 1u);
  const double column = (kA4.width - 2 * 42.5) / static_cast<double>(longLine.size());
  EXPECT_NEAR(first[0].xMin, 42.5 + column, 1);
  EXPECT_NEAR(last[0].xMax, kA4.width - 42.5, 1);
  const std::vector<test::PdfWord> xs = test::wordsOf(words, std::string(80, 'x'));
  ASSERT_EQ(xs.size(), 1u);
  EXPECT_NEAR(xs[0].xMax, kA4.width - 42.5, 1);
}

TEST(TextPagesPdfTest, NoPagesGiveOneEmptyPage) {
  EXPECT_EQ(pdfInfo(textPagesPdf({}, kA4, "")).at("Pages"), "1");
}

// Each page's bytes are written once the next page has come, the rest when the document ends: the same
// bytes as the document made whole, apart from the time it was made.
TEST(TextPagesWriterTest, WritesEachPageOnceTheNextHasCome) {
  const std::vector<TextPage> pages = threePages();
  std::string written;
  TextPagesWriter writer(kA4, [&](std::string_view bytes) { written += bytes; });
  std::vector<size_t> sizes;
  for (const TextPage& page : pages) {
    writer.add(page);
    sizes.push_back(written.size());
  }
  writer.finish("GORVEN Ahnentafel chart of X");
  EXPECT_LT(sizes[0], sizes[1]);
  EXPECT_LT(sizes[1], sizes[2]);
  EXPECT_LT(sizes[2], written.size());
  const auto info = pdfInfo(written);
  EXPECT_EQ(info.at("Pages"), "3");
  EXPECT_EQ(info.at("Title"), "GORVEN Ahnentafel chart of X");
  for (size_t page = 0; page < pages.size(); ++page) {
    EXPECT_EQ(wordLines(pdfPageLines(written, static_cast<int>(page) + 1)), wordLines(pages[page])) << page;
  }
  const std::string whole = textPagesPdf(pages, kA4, "GORVEN Ahnentafel chart of X");
  ASSERT_EQ(whole.size(), written.size());
  size_t differing = 0;
  for (size_t i = 0; i < whole.size(); ++i) differing += whole[i] != written[i] ? 1 : 0;
  EXPECT_LE(differing, 2u) << "the seconds of the creation date at most";
}

// What the writer of the bytes throws comes out of the call that wrote them, and nothing more is written.
TEST(TextPagesWriterTest, AFailedWriteIsThrownByTheCallThatWrote) {
  struct Full {};
  int writes = 0;
  TextPagesWriter writer(kA4, [&](std::string_view) {
    ++writes;
    throw Full{};
  });
  writer.add(threePages()[0]);
  EXPECT_EQ(writes, 0);
  EXPECT_THROW(writer.add(threePages()[1]), Full);
  EXPECT_EQ(writes, 1);
  EXPECT_THROW(writer.finish(""), Full);
  EXPECT_EQ(writes, 1);
}

// The spooler's text jobs: the printer lines' sheets on the system's paper, titled.
TEST(TextPagesTypesetterTest, SetsTheSheetsOfThePrinterLinesOnTheSystemsPaper) {
  std::string pdf;
  // The paper size has to be set before the typesetter runs, and the letter size expected below
  // depends on it.
  const EnvironmentVariable paper("PAPERSIZE", "letter");
  const Status status =
      TextPagesTypesetter().typeset("M\x9aLLER\r\n\f\r\nTHE END\r\n\f\r\n", "GORVEN chart", &pdf);
  ASSERT_TRUE(status.ok()) << status.message();
  const auto info = pdfInfo(pdf);
  // Each of the two form feeds closes a sheet, and the line end after the last one starts no
  // third.
  EXPECT_EQ(info.at("Pages"), "2");
  EXPECT_EQ(info.at("Page size"), "612 x 792 pts (letter)");
  EXPECT_EQ(info.at("Title"), "GORVEN chart");
  EXPECT_EQ(wordLines(pdfPageLines(pdf, 1)), (std::vector<std::vector<std::string>>{{"MÜLLER"}}));
}

}  // namespace
}  // namespace gorven::test
