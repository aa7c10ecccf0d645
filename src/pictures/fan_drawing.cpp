#include "pictures/fan_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "pictures/cairo_canvas.h"
#include "pictures/chart_page.h"
#include "pictures/fan_layout.h"
#include "pictures/sector_fit.h"

namespace gorven {
namespace {

// The room under the fan for the legend, at least.
constexpr double kLegendDepth = 110;
constexpr double kLegendGap = 14;
constexpr double kLegendLine = 10;
constexpr int kLegendColumns = 3;
// Text is measured at one size and set at the size the cell allows, no larger than the largest. The
// fullest text that is readable is taken, or else the largest text that is still legible (under a
// magnifier, or zoomed in on the screen).
constexpr double kMeasuringSize = 10;
constexpr double kLargestText = 12;
constexpr double kReadableText = 5;
constexpr double kSmallestText = 3.5;
constexpr double kCellPadding = 1.5;
constexpr double kDegree = std::numbers::pi / 180;

// Pastel hues under which black text stays legible.
constexpr Rgb kPalette[] = {
    {0.553, 0.827, 0.780}, {0.984, 0.502, 0.447}, {0.502, 0.694, 0.827}, {0.992, 0.706, 0.384},
    {0.702, 0.871, 0.412}, {0.737, 0.502, 0.741}, {0.988, 0.804, 0.898}, {1.000, 0.929, 0.435},
    {0.745, 0.729, 0.855}, {0.800, 0.922, 0.773}, {0.898, 0.769, 0.580}, {1.000, 1.000, 0.702},
};
constexpr size_t kPaletteSize = std::size(kPalette);

// The fan's centre and radius on the page, and the top of the legend under it.
struct FanFrame {
  Point centre;
  double radius = 0;
  double legendTop = 0;
};

FanFrame fanFrame(const Paper& page) {
  FanFrame frame;
  frame.radius = std::min((page.width - 2 * kChartMargin) / 2, page.height - 2 * kChartMargin - kLegendDepth);
  frame.centre = Point{page.width / 2, kChartMargin + frame.radius};
  frame.legendTop = frame.centre.y + kLegendGap;
  return frame;
}

struct TextLine {
  std::string text;
  Font font;  // at the measuring size, or a share of it
};
using TextBlock = std::vector<TextLine>;

// Several given names in two lines of about the same length: "George Herbert" over "Walker".
std::pair<std::string, std::string> givenInTwoLines(const std::string& given) {
  size_t best = std::string::npos;
  for (size_t blank = given.find(' '); blank != std::string::npos; blank = given.find(' ', blank + 1)) {
    const auto longer = [&](size_t at) { return std::max(at, given.size() - at - 1); };
    if (best == std::string::npos || longer(blank) < longer(best)) best = blank;
  }
  if (best == std::string::npos) return {given, ""};
  return {given.substr(0, best), given.substr(best + 1)};
}

// The ways of writing a person in a cell, from the fullest to the shortest, in groups that say the same:
// given names over the surname over the years (the given names in one line or two), or the whole name
// over the years; the surname over the years, or the whole name; the surname.
std::vector<std::vector<TextBlock>> cellTexts(const PersonCard& person) {
  const Font given{Font::kSans, kMeasuringSize};
  const Font name{Font::kSans, kMeasuringSize, true};
  const Font years{Font::kSans, 0.85 * kMeasuringSize};
  const std::string lived = lifeYears(person);
  const std::string whole = fullName(person);
  const std::string shortest = person.surname.empty() ? whole : person.surname;
  std::vector<std::vector<TextBlock>> groups{{{{whole, name}, {lived, years}}}};
  if (!person.given.empty() && !person.surname.empty()) {
    groups[0].push_back({{person.given, given}, {person.surname, name}, {lived, years}});
    const auto [first, rest] = givenInTwoLines(person.given);
    if (!rest.empty())
      groups[0].push_back({{first, given}, {rest, given}, {person.surname, name}, {lived, years}});
  }
  if (shortest != whole) {
    groups.push_back({{{shortest, name}, {lived, years}}, {{whole, name}}});
    groups.push_back({{{shortest, name}}});
  } else if (!lived.empty()) {
    groups.push_back({{{whole, name}}});
  }
  for (std::vector<TextBlock>& group : groups) {
    for (TextBlock& block : group) {
      std::erase_if(block, [](const TextLine& line) { return line.text.empty(); });
    }
  }
  return groups;
}

// A block of text lines measured once: each line's extent, and the block's.
struct MeasuredBlock {
  const TextBlock* lines = nullptr;
  std::vector<TextExtent> extents;
  double width = 0;
  double height = 0;
};

MeasuredBlock measureBlock(Canvas& canvas, const TextBlock& block) {
  MeasuredBlock measured{&block, {}, 0, 0};
  for (const TextLine& line : block) {
    const TextExtent extent = canvas.measure(line.text, line.font);
    measured.extents.push_back(extent);
    measured.width = std::max(measured.width, extent.width);
    measured.height += extent.ascent + extent.descent;
  }
  return measured;
}

Font scaled(Font font, double scale) {
  font.size *= scale;
  return font;
}

// Sets the block's lines, each centred, the block about `centre`, turned by `rotation`.
void drawBlock(Canvas& canvas, const MeasuredBlock& block, Point centre, double rotation, double scale) {
  const Point run{std::cos(rotation), std::sin(rotation)};
  const Point up{run.y, -run.x};
  double fromTop = 0;
  for (size_t i = 0; i < block.extents.size(); ++i) {
    const TextExtent& extent = block.extents[i];
    const double above = scale * (block.height / 2 - fromTop - extent.ascent);
    const double back = scale * extent.width / 2;
    canvas.text((*block.lines)[i].text, scaled((*block.lines)[i].font, scale),
                Point{centre.x + above * up.x - back * run.x, centre.y + above * up.y - back * run.y}, kBlack,
                rotation);
    fromTop += extent.ascent + extent.descent;
  }
}

// Cells longer along the ring than deep are written across the radius, the others along it.
TextRun runOf(const RingSector& sector) {
  const double middle = (sector.inner + sector.outer) / 2;
  const double length = middle * (sector.endAngle - sector.startAngle) * kDegree;
  return length >= sector.outer - sector.inner ? TextRun::kAcross : TextRun::kAlong;
}

// A block measured and placed in a cell.
struct PlacedBlock {
  MeasuredBlock block;
  SectorPlacement place;
  double size() const { return place.scale * kMeasuringSize; }
};

// The largest placement of the group's blocks in the sector.
PlacedBlock bestOfGroup(Canvas& canvas, const RingSector& sector, const std::vector<TextBlock>& group) {
  const TextRun run = runOf(sector);
  PlacedBlock best;
  for (const TextBlock& block : group) {
    MeasuredBlock measured = measureBlock(canvas, block);
    SectorPlacement place = fitInSector(sector, measured.width, measured.height, kCellPadding, run);
    place.scale = std::min(place.scale, kLargestText / kMeasuringSize);
    if (place.scale > best.place.scale) best = PlacedBlock{std::move(measured), place};
  }
  return best;
}

// The fullest group of texts that is readable in the cell, or else the largest text of any group that is
// still legible; none where nothing is.
void drawCellText(Canvas& canvas, const FanFrame& frame, const RingSector& sector, const PersonCard& person) {
  const std::vector<std::vector<TextBlock>> groups = cellTexts(person);
  PlacedBlock chosen;
  for (const std::vector<TextBlock>& group : groups) {
    PlacedBlock best = bestOfGroup(canvas, sector, group);
    if (best.size() >= kReadableText) {
      chosen = std::move(best);
      break;
    }
    if (best.size() > chosen.size()) chosen = std::move(best);
  }
  if (chosen.size() < kSmallestText) return;
  drawBlock(canvas, chosen.block,
            Point{frame.centre.x + chosen.place.centre.x, frame.centre.y + chosen.place.centre.y},
            chosen.place.rotation, chosen.place.scale);
}

// The fill of each RIN that stands at several numbers.
std::map<Rin, Rgb> repeatedFills(const FanChart& chart) {
  std::map<Rin, Rgb> fills;
  for (size_t i = 0; i < chart.repeated.size(); ++i) fills[chart.repeated[i].rin] = repeatedAncestorColour(i);
  return fills;
}

void drawCells(Canvas& canvas, const FanFrame& frame, const FanChart& chart) {
  const std::map<Rin, Rgb> fills = repeatedFills(chart);
  for (size_t number = 1; number < chart.rins.size(); ++number) {
    const FanCell cell = fanCell(static_cast<uint32_t>(number));
    const RingRadii radii = ringRadii(cell.ring, chart.generations);
    const RingSector sector{radii.inner * frame.radius, radii.outer * frame.radius, cell.startAngle,
                            cell.endAngle};
    const Rin rin = chart.rins[number];
    Rgb fill = kWhite;
    if (rin.isSomeone()) fill = fills.contains(rin) ? fills.at(rin) : kRecordedFill;
    canvas.sector(frame.centre, sector.inner, sector.outer, std::numbers::pi + sector.startAngle * kDegree,
                  std::numbers::pi + sector.endAngle * kDegree, Paint{fill, kOutline, 0.5});
    if (rin.isSomeone()) drawCellText(canvas, frame, sector, chart.people.at(rin));
  }
}

int recordedAncestors(const FanChart& chart) {
  return static_cast<int>(
      std::count_if(chart.rins.begin() + 2, chart.rins.end(), [](Rin rin) { return rin.isSomeone(); }));
}

std::string generationsText(int generations) {
  return std::to_string(generations) + (generations == 1 ? " generation" : " generations");
}

void drawTitle(Canvas& canvas, const FanChart& chart) {
  const PersonCard& base = chart.people.at(chart.rins[1]);
  canvas.text("Fan chart of " + fullName(base), Font{Font::kSans, 13, true},
              Point{kChartMargin, kChartMargin + 10});
  std::string summary = generationsText(chart.generations);
  const int places = (1 << chart.generations) - 2;
  if (places == 0) {
    summary += ": no ancestors recorded";
  } else {
    summary += ": " + std::to_string(recordedAncestors(chart)) + " of " + std::to_string(places) +
               " ancestors recorded";
    if (chart.generations < chart.requestedGenerations) summary += ", none beyond";
  }
  canvas.text(summary, Font{Font::kSans, 8}, Point{kChartMargin, kChartMargin + 24});
}

// The numbers a repeated ancestor stands at, "16, 22".
std::string numberList(const RepeatedAncestor& ancestor) {
  std::string text;
  for (uint32_t number : ancestor.numbers) {
    if (!text.empty()) text += ", ";
    text += std::to_string(number);
  }
  return text;
}

struct LegendEntry {
  Rgb fill;
  std::string text;
};

std::vector<LegendEntry> legendEntries(const FanChart& chart) {
  std::vector<LegendEntry> entries{{kRecordedFill, "an ancestor recorded in the database"},
                                   {kWhite, "an ancestor not recorded"}};
  for (size_t i = 0; i < chart.repeated.size(); ++i) {
    const RepeatedAncestor& ancestor = chart.repeated[i];
    const PersonCard& person = chart.people.at(ancestor.rin);
    entries.push_back(
        {repeatedAncestorColour(i), nameWithYears(person) + ", at numbers " + numberList(ancestor)});
  }
  return entries;
}

// Under the fan: what the fills mean, the repeated ancestors in columns, as many as there is room for.
void drawLegend(Canvas& canvas, const FanFrame& frame, const Paper& page, const FanChart& chart) {
  const Font font{Font::kSans, 7};
  double top = frame.legendTop;
  if (!chart.repeated.empty()) {
    canvas.text(
        "Ancestors who stand in the fan more than once have a colour of their own; the numbers are "
        "their places in the Ahnentafel numbering (father of n: 2n, mother: 2n + 1).",
        font, Point{kChartMargin, top + 7}, kBlack, 0, page.width - 2 * kChartMargin);
    top += kLegendLine;
  }
  const double columnWidth = (page.width - 2 * kChartMargin) / kLegendColumns;
  const size_t rows =
      std::max<size_t>(1, static_cast<size_t>((page.height - kChartMargin - top) / kLegendLine));
  // The entries fill the columns one after the other.
  const auto slot = [&](size_t i) {
    const size_t column = i / rows;
    return Point{kChartMargin + static_cast<double>(column) * columnWidth,
                 top + static_cast<double>(i % rows) * kLegendLine};
  };
  std::vector<LegendEntry> entries = legendEntries(chart);
  const size_t room = rows * kLegendColumns;
  if (entries.size() > room) {
    const size_t more = entries.size() - (room - 1);
    entries.resize(room - 1);
    const Point at = slot(room - 1);
    canvas.text("and " + std::to_string(more) + " more who stand more than once", font,
                Point{at.x + 14, at.y + 7}, kBlack, 0, columnWidth - 20);
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const Point at = slot(i);
    canvas.rectangle(Point{at.x, at.y + 1}, 10, 7, Paint{entries[i].fill, kOutline, 0.5});
    canvas.text(entries[i].text, font, Point{at.x + 14, at.y + 7}, kBlack, 0, columnWidth - 20);
  }
}

}  // namespace

void drawFanChart(const FanChart& chart, const Paper& page, Canvas& canvas) {
  const FanFrame frame = fanFrame(page);
  drawCells(canvas, frame, chart);
  drawTitle(canvas, chart);
  drawLegend(canvas, frame, page, chart);
}

std::string drawFanChart(const FanChart& chart, const Paper& paper, PictureFormat format) {
  const Paper page = landscape(paper);
  const PersonCard& base = chart.people.at(chart.rins[1]);
  CairoCanvas canvas(format, page.width, page.height, 1, "GORVEN fan chart of " + fullName(base));
  drawFanChart(chart, page, canvas);
  return canvas.finish();
}

Rgb repeatedAncestorColour(size_t index) {
  const Rgb hue = kPalette[index % kPaletteSize];
  const size_t round = index / kPaletteSize;
  const double shade = std::max(0.5, 1 - 0.18 * static_cast<double>(round));
  return Rgb{hue.red * shade, hue.green * shade, hue.blue * shade};
}

}  // namespace gorven
