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
// The legend's text is as large as lets it list every entry, from the largest to the smallest; each
// column is as wide as this many times the size.
constexpr double kLegendSizes[] = {7, 6, 5, 4.5, 4};
constexpr double kLegendColumnEms = 37;
constexpr double kLegendLineSpacing = 10.0 / 7;
// Text is measured at one size and set at the size the cell allows, no larger than the largest. The
// fullest text that is readable is taken, or else the largest text that is still legible (under a
// magnifier, or zoomed in on the screen).
constexpr double kMeasuringSize = 10;
constexpr double kLargestText = 12;
constexpr double kReadableText = 5;
constexpr double kSmallestText = 3.5;
constexpr double kCellPadding = 1.5;
// The outer cells of ten generations are narrower than two paddings: their shortest texts come nearer.
constexpr double kNarrowCellPadding = 0.2;
constexpr double kDegree = std::numbers::pi / 180;

// Pastel hues under which black text stays legible, as many as the eye tells apart side by side: the
// repeated ancestors beyond them are marked by a number instead.
constexpr Rgb kPalette[] = {
    {0.553, 0.827, 0.780}, {0.984, 0.502, 0.447}, {0.502, 0.694, 0.827}, {0.992, 0.706, 0.384},
    {0.702, 0.871, 0.412}, {0.737, 0.502, 0.741}, {0.988, 0.804, 0.898}, {1.000, 0.929, 0.435},
    {0.745, 0.729, 0.855}, {0.800, 0.922, 0.773}, {0.898, 0.769, 0.580}, {1.000, 1.000, 0.702},
};
constexpr size_t kPaletteSize = std::size(kPalette);
static_assert(kPaletteSize == kRepeatedColours);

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
std::vector<std::vector<TextBlock>> cellTexts(const PersonCard& person, const std::string& mark) {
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
      if (!mark.empty()) block.front().text.insert(0, mark + " ");
    }
  }
  return groups;
}

// What a cell too small for any name still says: a repeated ancestor's mark, else the Ahnentafel number.
std::vector<TextBlock> shortestTexts(uint32_t number, const std::string& mark) {
  return {{{mark.empty() ? std::to_string(number) : mark, Font{Font::kSans, kMeasuringSize, true}}}};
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

// The cell's widest extent across its lines' run: its depth for a run across the radius, its outer arc
// for a run along it.
double widestAcrossRun(const RingSector& sector) {
  if (runOf(sector) == TextRun::kAcross) return sector.outer - sector.inner;
  return sector.outer * (sector.endAngle - sector.startAngle) * kDegree;
}

// A block measured and placed in a cell.
struct PlacedBlock {
  MeasuredBlock block;
  SectorPlacement place;
  double size() const { return place.scale * kMeasuringSize; }
};

// The largest placement of the group's blocks in the sector, `padding` from its edges.
PlacedBlock bestOfGroup(Canvas& canvas, const RingSector& sector, const std::vector<TextBlock>& group,
                        double padding = kCellPadding) {
  const TextRun run = runOf(sector);
  PlacedBlock best;
  for (const TextBlock& block : group) {
    MeasuredBlock measured = measureBlock(canvas, block);
    SectorPlacement place = fitInSector(sector, measured.width, measured.height, padding, run);
    place.scale = std::min(place.scale, kLargestText / kMeasuringSize);
    if (place.scale > best.place.scale) best = PlacedBlock{std::move(measured), place};
  }
  return best;
}

// The fullest group of texts that is readable in the cell, or else the largest text of any group that is
// still legible; where none is, the shortest texts as large as the cell allows, so that no filled cell
// says nothing.
void drawCellText(Canvas& canvas, const FanFrame& frame, const RingSector& sector, const PersonCard& person,
                  uint32_t number, const std::string& mark) {
  // A line is at least as high as its font's size: where even the smallest text has no room across the
  // run, no name is measured. The chosen block refers to its lines, which must outlive it.
  const bool roomForNames = widestAcrossRun(sector) >= kSmallestText + 2 * kCellPadding;
  const std::vector<std::vector<TextBlock>> groups =
      roomForNames ? cellTexts(person, mark) : std::vector<std::vector<TextBlock>>{};
  const std::vector<TextBlock> shortest = shortestTexts(number, mark);
  PlacedBlock chosen;
  for (const std::vector<TextBlock>& group : groups) {
    PlacedBlock best = bestOfGroup(canvas, sector, group);
    if (best.size() >= kReadableText) {
      chosen = std::move(best);
      break;
    }
    if (best.size() > chosen.size()) chosen = std::move(best);
  }
  if (chosen.size() < kSmallestText) chosen = bestOfGroup(canvas, sector, shortest, kNarrowCellPadding);
  if (chosen.size() <= 0) return;
  drawBlock(canvas, chosen.block,
            Point{frame.centre.x + chosen.place.centre.x, frame.centre.y + chosen.place.centre.y},
            chosen.place.rotation, chosen.place.scale);
}

// How the cells of a RIN that stands at several numbers show it: a colour of its own, or past the
// palette the fill of the others and a mark.
struct RepeatedLook {
  Rgb fill;
  std::string mark;
};

// The mark of the repeated ancestor `index`, "(13)": its place in the legend, counted from 1.
std::string markOf(size_t index) { return "(" + std::to_string(index + 1) + ")"; }

RepeatedLook repeatedLook(size_t index) {
  if (index < kRepeatedColours) return {repeatedAncestorColour(index), ""};
  return {kRecordedFill, markOf(index)};
}

std::map<Rin, RepeatedLook> repeatedLooks(const FanChart& chart) {
  std::map<Rin, RepeatedLook> looks;
  for (size_t i = 0; i < chart.repeated.size(); ++i) looks[chart.repeated[i].rin] = repeatedLook(i);
  return looks;
}

void drawCells(Canvas& canvas, const FanFrame& frame, const FanChart& chart) {
  const std::map<Rin, RepeatedLook> looks = repeatedLooks(chart);
  for (size_t number = 1; number < chart.rins.size(); ++number) {
    const FanCell cell = fanCell(static_cast<uint32_t>(number));
    const RingRadii radii = ringRadii(cell.ring, chart.generations);
    const RingSector sector{radii.inner * frame.radius, radii.outer * frame.radius, cell.startAngle,
                            cell.endAngle};
    const Rin rin = chart.rins[number];
    const auto look = looks.find(rin);
    const RepeatedLook plain{rin.isSomeone() ? kRecordedFill : kWhite, ""};
    const RepeatedLook& shown = look != looks.end() ? look->second : plain;
    canvas.sector(frame.centre, sector.inner, sector.outer, std::numbers::pi + sector.startAngle * kDegree,
                  std::numbers::pi + sector.endAngle * kDegree, Paint{shown.fill, kOutline, 0.5});
    if (rin.isSomeone())
      drawCellText(canvas, frame, sector, chart.people.at(rin), static_cast<uint32_t>(number), shown.mark);
  }
}

int recordedAncestors(const FanChart& chart) {
  return static_cast<int>(
      std::count_if(chart.rins.begin() + 2, chart.rins.end(), [](Rin rin) { return rin.isSomeone(); }));
}

std::string generationsText(int generations) {
  return std::to_string(generations) + (generations == 1 ? " generation" : " generations");
}

// The title's lines are set beside the fan: as large as lets them end before its half circle, at most
// the largest size and at least the smallest, below which a line is split in two.
constexpr double kTitleSize = 13;
constexpr double kSmallestTitle = 9;
constexpr double kSummarySize = 8;
constexpr double kSmallestSummary = 5;
constexpr double kTitleGap = 6;
// A line's baseline and bottom below its top, and the space to the next line, in shares of its size.
constexpr double kBaselineShare = 0.77;
constexpr double kLineGapShare = 0.37;

// The width from the left margin to a gap before the half circle, for a line that reaches down to
// `bottom`.
double roomBeside(const FanFrame& frame, double bottom) {
  const double above = std::max(0.0, frame.centre.y - bottom);
  const double halfWidth = above < frame.radius ? std::sqrt(frame.radius * frame.radius - above * above) : 0;
  return std::max(0.0, frame.centre.x - halfWidth - kTitleGap - kChartMargin);
}

// The size, at most `font`'s, at which `text` set from `top` fits beside the fan.
double fittingSize(Canvas& canvas, const FanFrame& frame, const std::string& text, const Font& font,
                   double top) {
  const double width = canvas.measure(text, font).width;
  double size = font.size;
  // The room shrinks as the line grows down; three rounds come within a hair of the size that fits.
  for (int round = 0; round < 3 && width > 0; ++round)
    size = std::min(font.size, font.size * roomBeside(frame, top + size) / width);
  return size;
}

// Sets one line from `top` at `size`; returns the top of the next line.
double drawTitleLine(Canvas& canvas, const FanFrame& frame, const std::string& text, Font font, double top) {
  canvas.text(text, font, Point{kChartMargin, top + kBaselineShare * font.size}, kBlack, 0,
              roomBeside(frame, top + font.size));
  return top + (1 + kLineGapShare) * font.size;
}

// Sets `text` beside the fan from `top`, in one line or, where even the smallest size is too large, in two
// split at the blank nearest its middle; returns the top of the next line.
double drawBesideFan(Canvas& canvas, const FanFrame& frame, const std::string& text, Font font,
                     double smallest, double top) {
  const double size = fittingSize(canvas, frame, text, font, top);
  size_t split = std::string::npos;
  for (size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
    const auto off = [&](size_t at) {
      return at > text.size() / 2 ? at - text.size() / 2 : text.size() / 2 - at;
    };
    if (split == std::string::npos || off(blank) < off(split)) split = blank;
  }
  if (size >= smallest || split == std::string::npos) {
    font.size = std::max(size, smallest);
    return drawTitleLine(canvas, frame, text, font, top);
  }
  for (const std::string& line : {text.substr(0, split), text.substr(split + 1)}) {
    Font lineFont = font;
    lineFont.size = std::max(fittingSize(canvas, frame, line, font, top), smallest);
    top = drawTitleLine(canvas, frame, line, lineFont, top);
  }
  return top;
}

void drawTitle(Canvas& canvas, const FanFrame& frame, const FanChart& chart) {
  const PersonCard& base = chart.people.at(chart.rins[1]);
  double top = drawBesideFan(canvas, frame, "Fan chart of " + fullName(base),
                             Font{Font::kSans, kTitleSize, true}, kSmallestTitle, kChartMargin);
  std::string summary = generationsText(chart.generations);
  const int places = (1 << chart.generations) - 2;
  if (places == 0) {
    summary += ": no ancestors recorded";
  } else {
    summary += ": " + std::to_string(recordedAncestors(chart)) + " of " + std::to_string(places) +
               " ancestors recorded";
    if (chart.generations < chart.requestedGenerations) summary += ", none beyond";
  }
  drawBesideFan(canvas, frame, summary, Font{Font::kSans, kSummarySize}, kSmallestSummary, top);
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
    const RepeatedLook look = repeatedLook(i);
    std::string text = nameWithYears(chart.people.at(ancestor.rin)) + ", at numbers " + numberList(ancestor);
    if (!look.mark.empty()) text.insert(0, look.mark + " ");
    entries.push_back({look.fill, std::move(text)});
  }
  return entries;
}

// The legend's grid: its text size, and the columns and rows of entries it holds.
struct LegendGrid {
  double size = 0;
  size_t columns = 0;
  size_t rows = 0;
  double line() const { return kLegendLineSpacing * size; }
};

// The largest text at which the grid under the fan, from `top`, holds `entries`; else the smallest.
LegendGrid legendGrid(const Paper& page, double top, size_t entries) {
  LegendGrid grid;
  for (double size : kLegendSizes) {
    grid.size = size;
    grid.columns =
        std::max<size_t>(1, static_cast<size_t>((page.width - 2 * kChartMargin) / (kLegendColumnEms * size)));
    grid.rows = std::max<size_t>(1, static_cast<size_t>((page.height - kChartMargin - top) / grid.line()));
    if (grid.rows * grid.columns >= entries) break;
  }
  return grid;
}

// Under the fan: what the fills and marks mean, the repeated ancestors in columns, as many as there is room
// for at the smallest text.
void drawLegend(Canvas& canvas, const FanFrame& frame, const Paper& page, const FanChart& chart) {
  std::vector<LegendEntry> entries = legendEntries(chart);
  double top = frame.legendTop;
  const Font note{Font::kSans, kLegendSizes[0]};
  std::vector<std::string> notes;
  if (!chart.repeated.empty()) {
    notes.emplace_back(
        "Ancestors who stand in the fan more than once have a colour of their own; the numbers are their "
        "places in the Ahnentafel numbering (father of n: 2n, mother: 2n + 1).");
  }
  if (chart.repeated.size() > kRepeatedColours) {
    notes.push_back("Past the first " + std::to_string(kRepeatedColours) +
                    ", their cells have the fill of the others and a mark of their own, " +
                    markOf(kRepeatedColours) + " and on: their place in this list.");
  }
  for (const std::string& line : notes) {
    canvas.text(line, note, Point{kChartMargin, top + note.size}, kBlack, 0, page.width - 2 * kChartMargin);
    top += kLegendLineSpacing * note.size;
  }
  const LegendGrid grid = legendGrid(page, top, entries.size());
  const Font font{Font::kSans, grid.size};
  const double columnWidth = (page.width - 2 * kChartMargin) / static_cast<double>(grid.columns);
  const double swatch = grid.size * 10 / 7;
  // The entries fill the columns one after the other.
  const auto slot = [&](size_t i) {
    const size_t column = i / grid.rows;
    return Point{kChartMargin + static_cast<double>(column) * columnWidth,
                 top + static_cast<double>(i % grid.rows) * grid.line()};
  };
  const auto write = [&](const std::string& text, Point at) {
    canvas.text(text, font, Point{at.x + 2 * swatch, at.y + grid.size}, kBlack, 0,
                columnWidth - 2.5 * swatch);
  };
  const size_t room = grid.rows * grid.columns;
  if (entries.size() > room) {
    const size_t more = entries.size() - (room - 1);
    entries.resize(room - 1);
    write("and " + std::to_string(more) + " more who stand more than once", slot(room - 1));
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const Point at = slot(i);
    canvas.rectangle(Point{at.x, at.y + grid.size / 7}, swatch, grid.size,
                     Paint{entries[i].fill, kOutline, 0.5});
    write(entries[i].text, at);
  }
}

}  // namespace

void drawFanChart(const FanChart& chart, const Paper& page, Canvas& canvas) {
  const FanFrame frame = fanFrame(page);
  drawCells(canvas, frame, chart);
  drawTitle(canvas, frame, chart);
  drawLegend(canvas, frame, page, chart);
}

std::string drawFanChart(const FanChart& chart, const Paper& paper, PictureFormat format) {
  const Paper page = landscape(paper);
  const PersonCard& base = chart.people.at(chart.rins[1]);
  CairoCanvas canvas(format, page.width, page.height, 1, "GORVEN fan chart of " + fullName(base));
  drawFanChart(chart, page, canvas);
  return canvas.finish();
}

Rgb repeatedAncestorColour(size_t index) { return kPalette[index % kPaletteSize]; }

}  // namespace gorven
