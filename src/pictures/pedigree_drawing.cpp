#include "pictures/pedigree_drawing.h"

#include <algorithm>
#include <vector>

#include "pictures/cairo_canvas.h"
#include "pictures/chart_page.h"
#include "platform/base/cp437.h"

namespace gorven {
namespace {

// Room below the top margin for a chart's heading and subheading, whose baselines lie 11 and 23
// points down.
constexpr double kHeaderDepth = 30;
constexpr double kColumnGap = 10;
constexpr int kColumns = 5;
constexpr double kBoxShare = 0.9;  // of the room a box of the fifth column has
constexpr double kPadding = 2.5;
constexpr double kListLine = 12;
constexpr Rgb kBoxFill = kPedigreeBoxFill;
constexpr Rgb kGrey{0.4, 0.4, 0.4};

// Where the boxes stand on a chart's page.
struct ChartFrame {
  // `top` and `height` bound the area the boxes share, below the header and above the bottom
  // margin, in points like the paper.
  double top = 0;
  double height = 0;
  double boxWidth = 0;
  double boxHeight = 0;
  double textSize = 0;
};

ChartFrame chartFrame(const Paper& paper) {
  ChartFrame frame;
  frame.top = kChartMargin + kHeaderDepth;
  frame.height = paper.height - kChartMargin - frame.top;
  // Five columns have four gaps between them; what the margins and gaps leave is divided evenly.
  frame.boxWidth = (paper.width - 2 * kChartMargin - (kColumns - 1) * kColumnGap) / kColumns;
  // The fifth column is the tightest, with 16 boxes, and sets the size for the other columns too:
  // a height of 720 gives a share of 45 and a box 40.5 high.
  frame.boxHeight = kBoxShare * frame.height / 16;
  // A box holds the name and four lines of 1.2 times the text size, the name 1.15 times the others.
  frame.textSize = (frame.boxHeight - 2 * kPadding) / (1.2 * 5.15);
  return frame;
}

// The top left corner of box `box`; its column holds 2^column boxes, each in the middle of its share of
// the height.
Point boxCorner(const ChartFrame& frame, int box) {
  const int column = pedigreeColumn(box);
  // The first box of column c has the number 2^c, so box 5 is in column 2, row 1. With a height of
  // 720 its share is 180 and its middle lies 1.5 * 180 = 270 below `top`.
  const int row = box - (1 << column);
  const double share = frame.height / (1 << column);
  return Point{kChartMargin + column * (frame.boxWidth + kColumnGap),
               frame.top + (row + 0.5) * share - frame.boxHeight / 2};
}

// The ways of writing an event, from the fullest to the shortest: "b. 14 Mar 1962, Kesselbrück, Amt
// Lindenhag, Germany", then with fewer and fewer pieces of the place; none when neither is known.
std::vector<std::string> eventLine(const char* label, const std::string& date, const std::string& place) {
  if (date.empty() && place.empty()) return {};
  std::vector<std::string> ways;
  // A turn of the loop drops the last piece of the place. The test at the end of the body leaves
  // the loop once no ", " remains, since `erase` would throw on the npos that `rfind` then
  // returns. The date and the first piece stay in the shortest way.
  for (std::string shorter = place;; shorter.erase(shorter.rfind(", "))) {
    std::string line = label + date;
    if (!date.empty() && !shorter.empty()) line += ", ";
    ways.push_back(line + shorter);
    if (shorter.find(", ") == std::string::npos) break;
  }
  return ways;
}

// The whole name, then with the given names ever shorter: "George H. W. BUSH", "G. H. W. BUSH".
std::vector<std::string> nameLine(const PersonCard& person) {
  if (person.given.empty() || person.surname.empty()) return {fullName(person)};
  std::vector<std::string> ways;
  for (const std::string& given : shortenedGivenNames(person.given))
    ways.push_back(given + " " + person.surname);
  return ways;
}

// The first way of writing a line that fits `width`, or the last, which the canvas cuts short.
void drawFitting(Canvas& canvas, const std::vector<std::string>& ways, const Font& font, Point start,
                 double width) {
  const auto fitting = std::find_if(ways.begin(), ways.end(), [&](const std::string& way) {
    return canvas.measure(way, font).width <= width;
  });
  // `ways` must not be empty, because `back` is read when nothing fits; eventLines removes empty
  // entries for this reason.
  canvas.text(fitting != ways.end() ? *fitting : ways.back(), font, start, kBlack, 0, width);
}

std::string referenceLine(const PedigreeBox& box) {
  switch (box.reference) {
    case PedigreeReference::kContinued:
      return "continued on chart " + std::to_string(box.chart);
    case PedigreeReference::kSeeChart:
      return "see chart " + std::to_string(box.chart);
    case PedigreeReference::kSeeBox:
      return "see box " + std::to_string(box.box);
    case PedigreeReference::kNone:
      break;
  }
  // An empty text means no reference, which drawBox tests both when counting lines and when
  // drawing.
  return "";
}

// A marriage stands with the father, or with the mother where the father is not known, and with the
// first person of a chart.
bool showsMarriage(const PedigreeChart& chart, int box) {
  if (box == 1 || box % 2 == 0) return true;
  return !chart.boxes[static_cast<size_t>(box - 1)].rin.isSomeone();
}

std::vector<std::vector<std::string>> eventLines(const Pedigree& pedigree, const PedigreeChart& chart,
                                                 int box) {
  const PedigreeBox& here = chart.boxes[static_cast<size_t>(box)];
  const PersonCard& person = pedigree.people.at(here.rin);
  std::vector<std::vector<std::string>> lines{eventLine("b. ", person.born, person.bornPlace)};
  // Looked up with `find` because a couple link of 0 has no card.
  const auto marriage = pedigree.marriages.find(here.couple);
  if (showsMarriage(chart, box) && marriage != pedigree.marriages.end()) {
    lines.push_back(eventLine("m. ", marriage->second.date, marriage->second.place));
  }
  lines.push_back(eventLine("d. ", person.died, person.diedPlace));
  // Events of which nothing is known take no line, so the size of the result is the number of
  // lines the box needs for them.
  std::erase_if(lines, [](const std::vector<std::string>& ways) { return ways.empty(); });
  return lines;
}

// A box holds the name and four lines.
constexpr size_t kBoxLines = 5;

// The name in one line where it fits whole; or, where the box has a line to spare, the given names over
// the surname, where they fit whole or without their parts in brackets; or else in one line, the given
// names shortened as far as needed.
std::vector<std::vector<std::string>> nameLines(Canvas& canvas, const PersonCard& person, const Font& font,
                                                double width, bool lineToSpare) {
  const std::vector<std::string> oneLine = nameLine(person);
  const auto fits = [&](const std::string& text) { return canvas.measure(text, font).width <= width; };
  if (!lineToSpare || person.given.empty() || person.surname.empty() || fits(oneLine.front()))
    return {oneLine};
  const std::vector<std::string> given = shortenedGivenNames(person.given);
  const bool bracketsDropped = given.size() > 1 && given[1] == withoutBracketed(person.given);
  if (fits(given[0]) || (bracketsDropped && fits(given[1]))) return {given, {person.surname}};
  return {oneLine};
}

// Sets the number against the right edge of the box and hands back its width, which drawBox takes
// off the room for the name.
void drawBoxNumber(Canvas& canvas, const ChartFrame& frame, Point corner, int box, double* width) {
  const Font number{Font::kSans, 0.7 * frame.textSize};
  const std::string text = std::to_string(box);
  *width = canvas.measure(text, number).width;
  canvas.text(text, number,
              Point{corner.x + frame.boxWidth - kPadding - *width, corner.y + kPadding + number.size}, kGrey);
}

void drawBox(Canvas& canvas, const ChartFrame& frame, const Pedigree& pedigree, const PedigreeChart& chart,
             int box, int firstChartPage) {
  const PedigreeBox& here = chart.boxes[static_cast<size_t>(box)];
  const Point corner = boxCorner(frame, box);
  canvas.rectangle(corner, frame.boxWidth, frame.boxHeight, Paint{kBoxFill, kOutline, 0.6});
  double numberWidth = 0;
  drawBoxNumber(canvas, frame, corner, box, &numberWidth);
  const double width = frame.boxWidth - 2 * kPadding;
  const Font name{Font::kSans, 1.15 * frame.textSize, true};
  const Font events{Font::kSans, frame.textSize};
  const std::string reference = referenceLine(here);
  const std::vector<std::vector<std::string>> eventTexts = eventLines(pedigree, chart, box);
  const bool lineToSpare = 2 + eventTexts.size() + (reference.empty() ? 0 : 1) <= kBoxLines;
  // The first line shares its row with the box's number; a second has the whole width.
  const double besideNumber = width - numberWidth - kPadding;
  double baseline = corner.y + kPadding;
  for (const std::vector<std::string>& ways :
       nameLines(canvas, pedigree.people.at(here.rin), name, besideNumber, lineToSpare)) {
    const bool first = baseline == corner.y + kPadding;
    baseline += first ? name.size : 1.1 * name.size;
    drawFitting(canvas, ways, name, Point{corner.x + kPadding, baseline}, first ? besideNumber : width);
  }
  for (const std::vector<std::string>& ways : eventTexts) {
    baseline += 1.2 * events.size;
    drawFitting(canvas, ways, events, Point{corner.x + kPadding, baseline}, width);
  }
  if (!reference.empty()) {
    const Font italic{Font::kSans, frame.textSize, false, true};
    const bool otherChart = here.reference != PedigreeReference::kSeeBox;
    if (otherChart) canvas.beginLink(firstChartPage + here.chart - 1);
    canvas.text(reference, italic,
                Point{corner.x + kPadding, corner.y + frame.boxHeight - kPadding - 0.25 * italic.size},
                kBlack, 0, width);
    if (otherChart) canvas.endLink();
  }
}

// The lines from a box to its parents' boxes.
void drawConnector(Canvas& canvas, const ChartFrame& frame, const PedigreeChart& chart, int box) {
  const Point child = boxCorner(frame, box);
  const Point from{child.x + frame.boxWidth, child.y + frame.boxHeight / 2};
  const double middle = from.x + kColumnGap / 2;
  for (int parent : {2 * box, 2 * box + 1}) {
    if (!chart.boxes[static_cast<size_t>(parent)].rin.isSomeone()) continue;
    const Point corner = boxCorner(frame, parent);
    const double y = corner.y + frame.boxHeight / 2;
    canvas.line(from, Point{middle, from.y}, kOutline, 0.6);
    canvas.line(Point{middle, from.y}, Point{middle, y}, kOutline, 0.6);
    canvas.line(Point{middle, y}, Point{corner.x, y}, kOutline, 0.6);
  }
}

std::string chartHeading(const PedigreeChart& chart, size_t charts) {
  std::string heading = "Pedigree chart " + std::to_string(chart.number);
  if (charts > 1) heading += " of " + std::to_string(charts);
  return heading;
}

// `firstChartPage` is the page of chart 1.
void drawChart(Canvas& canvas, const ChartFrame& frame, const Pedigree& pedigree, const PedigreeChart& chart,
               int firstChartPage) {
  canvas.text(chartHeading(chart, pedigree.charts.size()), Font{Font::kSans, 13, true},
              Point{kChartMargin, kChartMargin + 11});
  std::string subheading =
      "Ancestors of " + fullName(pedigree.people.at(pedigree.charts.front().boxes[1].rin));
  if (chart.fromChart > 0) {
    subheading += "; continued from chart " + std::to_string(chart.fromChart) + ", box " +
                  std::to_string(chart.fromBox);
  }
  canvas.text(subheading, Font{Font::kSans, 8}, Point{kChartMargin, kChartMargin + 23});
  for (int box = 1; box <= kPedigreeBoxes; ++box) {
    if (!chart.boxes[static_cast<size_t>(box)].rin.isSomeone()) continue;
    if (box < kFirstFifthColumnBox) drawConnector(canvas, frame, chart, box);
    drawBox(canvas, frame, pedigree, chart, box, firstChartPage);
  }
}

// The pages of the list of charts, which there is only for more than one chart.
struct ChartList {
  size_t rowsPerPage = 0;
  int pages = 0;
};

// Leaves room for the title, the line of counts and the column headings, whose baselines are 14,
// 30 and 54 points below the margin.
constexpr double kListTop = kChartMargin + 60;

ChartList chartList(const Pedigree& pedigree, const Paper& paper) {
  // With no list pages, chart 1 falls on page 1.
  if (pedigree.charts.size() < 2) return {};
  ChartList list;
  list.rowsPerPage = static_cast<size_t>((paper.height - kChartMargin - kListTop) / kListLine);
  // Rounds up, so a partly filled page counts: 101 charts at 50 rows a page give 150 / 50 = 3
  // pages.
  list.pages = static_cast<int>((pedigree.charts.size() + list.rowsPerPage - 1) / list.rowsPerPage);
  return list;
}

void drawListPage(Canvas& canvas, const Pedigree& pedigree, const Paper& paper, const ChartList& list,
                  int page) {
  const PersonCard& base = pedigree.people.at(pedigree.charts.front().boxes[1].rin);
  canvas.text(page == 0 ? "Pedigree of " + fullName(base) : "Charts, continued", Font{Font::kSans, 15, true},
              Point{kChartMargin, kChartMargin + 14});
  if (page == 0) {
    canvas.text(std::to_string(pedigree.charts.size()) + " charts of five generations, " +
                    std::to_string(pedigree.people.size()) + " people",
                Font{Font::kSans, 9}, Point{kChartMargin, kChartMargin + 30});
  }
  const Font heading{Font::kSans, 8, true};
  const Font font{Font::kSans, 8};
  // The last two columns are placed from the right edge, so the names get the width that is left.
  const double columns[] = {kChartMargin, kChartMargin + 50, paper.width - kChartMargin - 170,
                            paper.width - kChartMargin - 40};
  const char* headings[] = {"Chart", "Starts with", "Continues", "Page"};
  for (size_t i = 0; i < 4; ++i) canvas.text(headings[i], heading, Point{columns[i], kListTop - 6});
  // `page` counts from 0: at 50 rows a page, page 1 starts with index 50, which is chart 51.
  const size_t first = static_cast<size_t>(page) * list.rowsPerPage;
  const size_t end = std::min(pedigree.charts.size(), first + list.rowsPerPage);
  for (size_t i = first; i < end; ++i) {
    const PedigreeChart& chart = pedigree.charts[i];
    const double y = kListTop + static_cast<double>(i - first + 1) * kListLine;
    // The link covers the chart's number and name and leads to the page printed in the last
    // column.
    canvas.beginLink(list.pages + chart.number);
    canvas.text(std::to_string(chart.number), font, Point{columns[0], y});
    canvas.text(nameWithYears(pedigree.people.at(chart.boxes[1].rin)), font, Point{columns[1], y}, kBlack, 0,
                columns[2] - columns[1] - 10);
    canvas.endLink();
    // The first chart continues no other, so its cell stays blank.
    if (chart.fromChart > 0) {
      canvas.text("chart " + std::to_string(chart.fromChart) + ", box " + std::to_string(chart.fromBox), font,
                  Point{columns[2], y});
    }
    canvas.text(std::to_string(list.pages + chart.number), font, Point{columns[3], y});
  }
}

}  // namespace

std::string drawPedigree(const Pedigree& pedigree, const Paper& paper, PictureFormat format) {
  const ChartList list = chartList(pedigree, paper);
  const PersonCard& base = pedigree.people.at(pedigree.charts.front().boxes[1].rin);
  CairoCanvas canvas(format, paper.width, paper.height, list.pages + static_cast<int>(pedigree.charts.size()),
                     "GORVEN pedigree of " + fullName(base));
  for (int page = 0; page < list.pages; ++page) {
    // The canvas starts on its first page, so a new one is asked for before the later pages only.
    if (page > 0) canvas.nextPage();
    drawListPage(canvas, pedigree, paper, list, page);
  }
  const ChartFrame frame = chartFrame(paper);
  for (const PedigreeChart& chart : pedigree.charts) {
    // Chart 1 uses the canvas's first page when there is no list; otherwise it must move on from
    // the last list page.
    if (chart.number > 1 || list.pages > 0) canvas.nextPage();
    drawChart(canvas, frame, pedigree, chart, list.pages + 1);
  }
  return canvas.finish();
}

}  // namespace gorven
