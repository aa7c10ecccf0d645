#include "pictures/fan_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/fan_drawing.h"
#include "pictures/fan_layout.h"
#include "tests/pictures/picture_families.h"
#include "tests/pictures/picture_tools.h"
#include "tests/pictures/recording_canvas.h"

namespace gorven::test {
namespace {

using test::PdfWord;

const Paper kA4{"a4", 595.276, 841.89};
const Paper kLetter{"letter", 612, 792};

TEST(FanChartTest, RepeatedAncestorsAreThoseAtSeveralNumbersInTheOrderOfTheirLowest) {
  const struct {
    const char* name;
    std::vector<int> rins;
    std::vector<RepeatedAncestor> repeated;
  } cases[] = {
      {"nobody twice", {0, 1, 2, 3, 0, 5, 6, 7}, {}},
      {"cousins", {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 0, 0, 0, 0, 9, 8}, {{Rin(9), {8, 14}}, {Rin(8), {9, 15}}}},
      {"three times", {0, 1, 4, 4, 4}, {{Rin(4), {2, 3, 4}}}},
      {"unknown cells", {0, 1, 0, 0}, {}},
  };
  for (const auto& c : cases) {
    std::vector<Rin> rins;
    for (int rin : c.rins) rins.push_back(rinOfNumber(rin));
    const std::vector<RepeatedAncestor> repeated = repeatedAncestors(rins);
    ASSERT_EQ(repeated.size(), c.repeated.size()) << c.name;
    for (size_t i = 0; i < repeated.size(); ++i) {
      EXPECT_EQ(repeated[i].rin, c.repeated[i].rin) << c.name;
      EXPECT_EQ(repeated[i].numbers, c.repeated[i].numbers) << c.name;
    }
  }
}

TEST(FanChartTest, TheFanEndsWithTheLastGenerationThatHoldsSomebody) {
  test::CousinFamily family;
  const PafStore store = family.openStore();
  const struct {
    int rin;
    int requested;
    int generations;
  } cases[] = {{1, 6, 6}, {1, 10, 6}, {1, 3, 3}, {2, 10, 5}, {17, 6, 1}, {13, 1, 1}};
  for (const auto& c : cases) {
    const FanChart chart = readFanChart(store, rinOfNumber(c.rin), c.requested);
    EXPECT_EQ(chart.generations, c.generations) << c.rin << " " << c.requested;
    EXPECT_EQ(chart.rins.size(), size_t{1} << c.generations) << c.rin << " " << c.requested;
    EXPECT_EQ(chart.rins[1], rinOfNumber(c.rin));
  }
}

std::string fanOf(int rin, int generations, const Paper& paper, PictureFormat format) {
  test::CousinFamily family;
  const PafStore store = family.openStore();
  return drawFanChart(readFanChart(store, rinOfNumber(rin), generations), paper, format);
}

// The Ahnentafel number of the cell the point `at` lies in, in a fan of `generations` generations about
// `centre` with `radius`; 0 outside it.
uint32_t numberAt(Point at, Point centre, double radius, int generations) {
  const double dx = at.x - centre.x;
  const double dy = at.y - centre.y;
  const double angle = std::atan2(-dy, -dx) * 180 / M_PI;
  const double distance = std::hypot(dx, dy);
  if (dy > 0 || distance > radius) return 0;
  for (int ring = 0; ring < generations; ++ring) {
    if (distance >= ringRadii(ring, generations).outer * radius) continue;
    const uint32_t first = uint32_t{1} << ring;
    return first + static_cast<uint32_t>(angle / (180.0 / first));
  }
  return 0;
}

// Every recorded ancestor's given name stands in the cell of its number, a repeated ancestor's in each
// of theirs.
TEST(FanChartTest, NamesStandInTheCellsOfTheirNumbers) {
  test::CousinFamily family;
  const PafStore store = family.openStore();
  const Paper page = landscape(kA4);
  test::RecordingCanvas canvas;
  drawFanChart(readFanChart(store, Rin(1), 6), page, canvas);
  // The fan fills the page's width between margins of 10 mm, its centre on the horizon.
  const double radius = page.width / 2 - 28.35;
  const Point centre{page.width / 2, 28.35 + radius};
  const struct {
    std::string given;
    std::set<uint32_t> numbers;
  } cases[] = {{"Lukas Emil", {1}}, {"Günther", {2}},    {"Hélène", {3}},       {"Friedrich", {4}},
               {"Renée", {7}},      {"Xaver", {16, 22}}, {"Barbara", {17, 23}}, {"Anton", {32, 44}},
               {"Maria", {33, 45}}, {"Kreszenz", {11}},  {"Johann", {8}}};
  for (const auto& c : cases) {
    std::multiset<uint32_t> numbers;
    for (const test::RecordingCanvas::DrawnText& text : canvas.texts()) {
      const uint32_t number = numberAt(text.middle(), centre, radius, 6);
      if (number != 0 && text.text.starts_with(c.given)) numbers.insert(number);
    }
    EXPECT_EQ(numbers, std::multiset<uint32_t>(c.numbers.begin(), c.numbers.end())) << c.given;
  }
}

// The fan of a page: its centre and radius, as it fills the page's width between margins of 10 mm.
struct FanPlace {
  Point centre;
  double radius;
};
FanPlace fanPlaceOn(const Paper& page) {
  const double radius = page.width / 2 - 28.35;
  return FanPlace{Point{page.width / 2, 28.35 + radius}, radius};
}

// In ten generations of a collapsing ancestry every cell is recorded, the outer ones far too narrow for a
// name, and 16 ancestors stand more than once: each cell says something, those of the repeated ancestors
// past the twelve colours their mark.
TEST(FanChartTest, EveryRecordedCellSaysSomethingAndRepeatedAncestorsPastTheColoursTheirMark) {
  test::CollapsingFamily family(10);
  const PafStore store = family.openStore();
  const FanChart chart = readFanChart(store, Rin(1), 10);
  ASSERT_EQ(chart.repeated.size(), 16u);
  const Paper page = landscape(kA4);
  test::RecordingCanvas canvas;
  drawFanChart(chart, page, canvas);
  const FanPlace fan = fanPlaceOn(page);
  std::map<uint32_t, std::vector<std::string>> textsOf;
  for (const test::RecordingCanvas::DrawnText& text : canvas.texts()) {
    const uint32_t number = numberAt(text.middle(), fan.centre, fan.radius, 10);
    if (number != 0) textsOf[number].push_back(text.text);
  }
  for (uint32_t number = 1; number < 1024; ++number) EXPECT_TRUE(textsOf.contains(number)) << number;
  for (size_t i = kRepeatedColours; i < chart.repeated.size(); ++i) {
    const std::string mark = "(" + std::to_string(i + 1) + ")";
    for (uint32_t number : chart.repeated[i].numbers) {
      ASSERT_FALSE(textsOf[number].empty()) << number;
      EXPECT_TRUE(textsOf[number].front().starts_with(mark)) << number << ": " << textsOf[number].front();
    }
  }
}

// A title too long for its place beside the half circle is set smaller, or in two lines, and never runs
// into the rings.
TEST(FanChartTest, ALongTitleEndsBeforeTheRings) {
  RunFixture fixture;
  fixture.writeData(R"(
person 1 M surname="Hohenzollern-Sigm" given="Maximilian Joseph" given2="Emanuel Ludwig II"
person 2 M surname="Hohenzollern" given="Friedrich"
person 3 F given="Dorothea"
couple 1 husband=2 wife=3
child 1 of 1
)");
  const PafStore store = fixture.openStore();
  const Paper page = landscape(kA4);
  test::RecordingCanvas canvas;
  drawFanChart(readFanChart(store, Rin(1), 6), page, canvas);
  const FanPlace fan = fanPlaceOn(page);
  std::string title;
  for (const test::RecordingCanvas::DrawnText& text : canvas.texts()) {
    if (text.rotation != 0 || text.start.y > 100) continue;
    title += text.text + "|";
    const double bottom = text.start.y + 0.24 * text.font.size;
    const double above = fan.centre.y - bottom;
    const double ringEdge = fan.centre.x - std::sqrt(fan.radius * fan.radius - above * above);
    EXPECT_LT(text.start.x + text.width, ringEdge) << text.text;
  }
  EXPECT_EQ(title,
            "Fan chart of Maximilian Joseph|Emanuel Ludwig II HOHENZOLLERN-SIGM|"
            "2 generations: 2 of 2 ancestors recorded, none beyond|");
}

// The PDF has one landscape page, and its text is real text: pdftotext finds the names (a slanting line
// comes out of it in pieces, which are put together here), and the legend, which is not turned, as words.
TEST(FanChartTest, APdfHasOneLandscapePageOfRealText) {
  const std::string pdf = fanOf(1, 6, kA4, PictureFormat::kPdf);
  const auto info = test::pdfInfo(pdf);
  EXPECT_EQ(info.at("Pages"), "1");
  EXPECT_EQ(info.at("Page size"), "841.89 x 595.276 pts (A4)");
  EXPECT_EQ(info.at("Title"), "GORVEN fan chart of Lukas Emil BRANDT");
  std::string text;
  for (char c : test::runOnFile("pdftotext", {"-raw", "-enc", "UTF-8"}, pdf, {"-"})) {
    if (c != '\n' && c != ' ') text += c;
  }
  for (const char* name : {"GüntherBRANDT", "HélèneMORÁVEK", "Renée", "JohannGeorg", "MariaHUBER"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
  const std::vector<PdfWord> words = test::pdfWords(pdf);
  EXPECT_EQ(test::wordsOf(words, "44").size(), 1u);
  EXPECT_EQ(test::wordsOf(words, "(1840\u2013aft.1900),").size(), 1u);
}

// The fill colours of the SVG's shapes that have an outline: the cells and the legend's swatches.
std::vector<Rgb> outlinedFills(const std::string& svg) {
  const test::XmlDocument document = test::readXml(svg);
  EXPECT_NE(document, nullptr);
  std::vector<Rgb> fills;
  if (document == nullptr) return fills;
  test::forEachElement(xmlDocGetRootElement(document.get()), "path", [&](const xmlNode* path) {
    const std::string style = test::attribute(path, "style");
    const size_t fill = style.find("fill:rgb(");
    if (fill == std::string::npos || style.find("stroke:rgb(") == std::string::npos) return;
    Rgb colour;
    char ignored = 0;
    std::istringstream in(style.substr(fill + 9));
    in >> colour.red >> ignored >> ignored >> colour.green >> ignored >> ignored >> colour.blue;
    fills.push_back(Rgb{colour.red / 100, colour.green / 100, colour.blue / 100});
  });
  return fills;
}

size_t countOf(const std::vector<Rgb>& fills, Rgb colour) {
  return static_cast<size_t>(std::count_if(fills.begin(), fills.end(), [&](const Rgb& fill) {
    return std::abs(fill.red - colour.red) < 0.01 && std::abs(fill.green - colour.green) < 0.01 &&
           std::abs(fill.blue - colour.blue) < 0.01;
  }));
}

// Each repeated ancestor's cells share a colour of its own, which the legend shows once more; the other
// recorded ancestors' cells share one fill, and the cells of those not recorded are white.
TEST(FanChartTest, ARepeatedAncestorHasTheSameColourInEveryCell) {
  const std::vector<Rgb> fills = outlinedFills(fanOf(1, 6, kLetter, PictureFormat::kSvg));
  EXPECT_EQ(fills.size(), 63u + 2 + 4);  // the cells and the legend's swatches
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(countOf(fills, repeatedAncestorColour(i)), 3u) << i;
  EXPECT_EQ(countOf(fills, kRecordedFill), 11u + 1);
  EXPECT_EQ(countOf(fills, kWhite), 63u - 11 - 8 + 1);
}

TEST(FanChartTest, ABaseWithoutAncestorsGivesAFanOfOneCell) {
  const std::vector<Rgb> fills = outlinedFills(fanOf(17, 6, kA4, PictureFormat::kSvg));
  EXPECT_EQ(fills.size(), 1u + 2);
  EXPECT_EQ(countOf(fills, kRecordedFill), 2u);
  const std::vector<PdfWord> words = test::pdfWords(fanOf(17, 6, kA4, PictureFormat::kPdf));
  EXPECT_EQ(test::wordsOf(words, "Nobody").size(), 2u);  // the title and the cell
}

TEST(FanChartTest, APngHasTheLandscapePageAt150PixelsToTheInch) {
  const struct {
    const Paper& paper;
    uint32_t width;
    uint32_t height;
  } cases[] = {{kA4, 1754, 1240}, {kLetter, 1650, 1275}};
  for (const auto& c : cases) {
    const test::PngSize size = test::pngSize(fanOf(1, 10, c.paper, PictureFormat::kPng));
    EXPECT_EQ(size.width, c.width) << c.paper.name;
    EXPECT_EQ(size.height, c.height) << c.paper.name;
  }
}

}  // namespace
}  // namespace gorven::test
