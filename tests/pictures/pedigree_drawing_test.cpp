#include "pictures/pedigree_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pictures/picture_families.h"
#include "tests/pictures/picture_tools.h"
#include "tests/support/texts.h"

namespace gorven::test {
namespace {

using test::PdfWord;

const Paper kA4{"a4", 595.276, 841.89};
const Paper kLetter{"letter", 612, 792};

std::string pedigreeOf(int rin, const Paper& paper, PictureFormat format) {
  test::CousinFamily family;
  const PafStore store = family.openStore();
  return drawPedigree(readPedigree(store, rinOfNumber(rin), 0), paper, format);
}

// The page's text, one string, its lines ended by line feeds.
std::string pageText(const std::string& pdf, int page) {
  std::string text;
  for (const std::string& line : test::pdfPageLines(pdf, page)) text += line + "\n";
  return text;
}

// Xaver stands twice in chart 1, at boxes 16 and 22: his parents start chart 2 at the first, and the
// second refers to it. So there are the list and two charts.
TEST(PedigreeDrawingTest, TheListThenAPageForEachChart) {
  const struct {
    const Paper& paper;
    const char* size;
  } cases[] = {{kA4, "595.276 x 841.89 pts (A4)"}, {kLetter, "612 x 792 pts (letter)"}};
  for (const auto& c : cases) {
    const std::string pdf = pedigreeOf(1, c.paper, PictureFormat::kPdf);
    const auto info = test::pdfInfo(pdf);
    EXPECT_EQ(info.at("Pages"), "3") << c.paper.name;
    EXPECT_EQ(info.at("Page size"), c.size) << c.paper.name;
    EXPECT_EQ(info.at("Title"), "GORVEN pedigree of Lukas Emil BRANDT") << c.paper.name;
    const std::string list = pageText(pdf, 1);
    EXPECT_NE(list.find("Pedigree of Lukas Emil BRANDT"), std::string::npos) << list;
    EXPECT_NE(list.find("2 charts of five generations, 15 people"), std::string::npos) << list;
    EXPECT_NE(list.find("Xaver BRANDT (1840\u2013aft.1900)"), std::string::npos) << list;
    EXPECT_NE(list.find("chart 1, box 16"), std::string::npos) << list;
  }
}

TEST(PedigreeDrawingTest, BoxesHoldTheNamesTheEventsAndTheReferences) {
  const std::string pdf = pedigreeOf(1, kA4, PictureFormat::kPdf);
  const std::string first = pageText(pdf, 2);
  EXPECT_NE(first.find("Pedigree chart 1 of 2"), std::string::npos) << first;
  for (const char* text : {"Hélène MORÁVEK", "Renée", "b. 14 Mar 1962, Kesselbrück", "m. 30 Aug 1986",
                           "d. Aft 1988, Grünfelden", "continued on chart 2", "see chart 2"}) {
    EXPECT_EQ(test::occurrences(first, text), 1u) << text << " in\n" << first;
  }
  // The couple's marriage stands with the father only; the places are shortened to fit.
  EXPECT_EQ(test::occurrences(first, "m. 22 Jun 1957"), 1u) << first;
  EXPECT_EQ(test::occurrences(first, "Lindenhag"), 0u) << first;
  EXPECT_EQ(test::occurrences(first, "Xaver BRANDT"), 2u) << first;
  EXPECT_EQ(test::occurrences(first, "b. 1 Dec 1840"), 2u) << first;
  const std::string second = pageText(pdf, 3);
  for (const char* text : {"Pedigree chart 2 of 2", "continued from chart 1, box 16", "Xaver BRANDT",
                           "Anton BRANDT", "Maria HUBER", "m. 9 May 1865, Grünfelden"}) {
    EXPECT_EQ(test::occurrences(second, text), 1u) << text << " in\n" << second;
  }
}

// The column a word stands in: five of equal width (and the gaps between) fill the page between margins
// of 10 mm.
int columnOf(const PdfWord& word) {
  const double margin = 28.35;
  return static_cast<int>((word.xMin - margin) / ((kA4.width - 2 * margin + 10) / 5));
}

// Boxes run from left to right: box 1 in the first column, the fifth generation in the last.
TEST(PedigreeDrawingTest, GenerationsRunFromLeftToRight) {
  std::vector<PdfWord> words = test::pdfWords(pedigreeOf(1, kA4, PictureFormat::kPdf));
  // The words of the charts' boxes, under the headings.
  std::erase_if(words, [](const PdfWord& word) { return word.page == 1 || word.yMin < 60; });
  const struct {
    const char* word;
    int page;
    int column;
  } cases[] = {{"Lukas", 2, 0},  {"Günther", 2, 1}, {"Friedrich", 2, 2},
               {"Johann", 2, 3}, {"Anton", 3, 1},   {"Maria", 3, 1}};
  for (const auto& c : cases) {
    const std::vector<PdfWord> found = test::wordsOf(words, c.word);
    ASSERT_EQ(found.size(), 1u) << c.word;
    EXPECT_EQ(found[0].page, c.page) << c.word;
    EXPECT_EQ(columnOf(found[0]), c.column) << c.word;
  }
  for (const PdfWord& xaver : test::wordsOf(words, "Xaver")) {
    EXPECT_EQ(columnOf(xaver), xaver.page == 2 ? 4 : 0) << "page " << xaver.page;
  }
}

// The number of boxes of an SVG: its shapes filled as a box is.
size_t boxesOf(const std::string& svg) {
  const test::XmlDocument document = test::readXml(svg);
  EXPECT_NE(document, nullptr);
  size_t boxes = 0;
  if (document == nullptr) return boxes;
  test::forEachElement(xmlDocGetRootElement(document.get()), "path", [&](const xmlNode* path) {
    if (test::attribute(path, "style").find("fill:rgb(97%,96%,93%)") != std::string::npos) ++boxes;
  });
  return boxes;
}

TEST(PedigreeDrawingTest, AnSvgShowsThePagesOneUnderTheOther) {
  const std::string svg = pedigreeOf(1, kLetter, PictureFormat::kSvg);
  const test::XmlDocument document = test::readXml(svg);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(test::attribute(xmlDocGetRootElement(document.get()), "width"), "612pt");
  EXPECT_EQ(test::attribute(xmlDocGetRootElement(document.get()), "height"), "2376pt");
  // Chart 1: boxes 1 to 11, 16, 17, 22 and 23; chart 2: Xaver and his parents.
  EXPECT_EQ(boxesOf(svg), 15u + 3);
}

// Names too long for their boxes are shortened to names and initials, never to a bracket or a full stop
// alone.
TEST(PedigreeDrawingTest, ShortenedNamesLeaveNoPunctuationAlone) {
  RunFixture fixture;
  fixture.writeData(R"family(
person 1 F surname="Oldenburg" given="Dorothea" given2="(of Denmark)"
person 2 M surname="Wittelsbach" given="Friedrich I" given2="(der Weise)"
person 3 F surname="Hohenzollern" given="Sophie Charlotte" given2="Augusta Maria"
couple 1 husband=2 wife=3
child 1 of 1
)family");
  const PafStore store = fixture.openStore();
  const std::vector<PdfWord> words =
      test::pdfWords(drawPedigree(readPedigree(store, Rin(1), 0), kA4, PictureFormat::kPdf));
  for (const PdfWord& word : words) {
    EXPECT_NE(word.text.find_first_not_of("().,-"), std::string::npos) << "[" << word.text << "]";
  }
  // The box and the heading.
  EXPECT_EQ(test::wordsOf(words, "Dorothea").size(), 2u);
  EXPECT_EQ(test::wordsOf(words, "OLDENBURG").size(), 2u);
}

TEST(PedigreeDrawingTest, ABaseWithoutAncestorsGivesAPedigreeOfOneBox) {
  const std::string pdf = pedigreeOf(17, kA4, PictureFormat::kPdf);
  EXPECT_EQ(test::pdfInfo(pdf).at("Pages"), "1");
  const std::string page = pageText(pdf, 1);
  EXPECT_NE(page.find("Pedigree chart 1"), std::string::npos) << page;
  EXPECT_EQ(page.find("of 1"), std::string::npos) << page;
  EXPECT_EQ(test::occurrences(page, "Nobody LONELY"), 2u) << page;  // the heading and the box
  EXPECT_EQ(boxesOf(pedigreeOf(17, kA4, PictureFormat::kSvg)), 1u);
}

}  // namespace
}  // namespace gorven::test
