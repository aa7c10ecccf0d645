// The pictures: a fan chart of 10 generations, in each format, on a full pedigree of 1,023 different
// people (every cell holds a name) and on the collapsing ancestry (every cell holds a name and a colour,
// and the legend is full); the whole pedigree of the collapsing ancestry of 4,194,303 paths, with its
// peak memory. Each beside its floor, measured in the same run: the same cells or boxes and their lines
// of text drawn straight, without fitting, on the same kind of canvas. With --database=FOLDER also that
// database's largest base. And the Ahnentafel chart's text as PDF pages (textPagesPdf) of the collapsing
// ancestries of 16,383 and 131,071 entries, beside its floor: the same pages set with cairo alone as runs
// of the monospaced font's glyphs, each glyph looked up once.

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/checked_disk.h"
#include "bench/clock.h"
#include "bench/peak_memory.h"
#include "bench/process_run.h"
#include "bench/work_folder.h"
#include "db/paf_store.h"
#include "pictures/cairo_canvas.h"
#include "pictures/fan_chart.h"
#include "pictures/fan_drawing.h"
#include "pictures/fan_layout.h"
#include "pictures/pedigree_chart.h"
#include "pictures/pedigree_drawing.h"
#include "pictures/text_pages.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_builders.h"

namespace gorven::bench {
namespace {

const Paper kA4{"a4", 595.276, 841.89};

double secondsOf(const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  work();
  return secondsSince(start);
}

// A place of a grid of `columns` columns `width` apart and rows `height` apart, by its number.
Point gridPlace(size_t place, size_t columns, double width, double height) {
  const size_t row = place / columns;
  return Point{10 + static_cast<double>(place % columns) * width, 20 + static_cast<double>(row) * height};
}

// The floor: `shapes` rectangles and `lines` drawn on `pages` pages, each line at a place of its own,
// straight and at one size.
void drawStraight(PictureFormat format, const Paper& page, int pages, int shapes,
                  const std::vector<std::string>& lines) {
  CairoCanvas canvas(format, page.width, page.height, pages, "floor");
  Canvas& drawing = canvas;
  const size_t perPage = lines.size() / static_cast<size_t>(pages) + 1;
  for (size_t i = 0; i < static_cast<size_t>(shapes); ++i) {
    drawing.rectangle(gridPlace(i % 2000, 40, 10, 10), 8, 8, Paint{kWhite, kBlack, 0.5});
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && i % perPage == 0) drawing.nextPage();
    drawing.text(lines[i], Font{Font::kSans, 6}, gridPlace(i % perPage, 4, 140, 7));
  }
  benchmark::DoNotOptimize(canvas.finish());
}

// What the fan writes in each cell at the most: given names, surname, years.
std::vector<std::string> fanLines(const FanChart& chart) {
  std::vector<std::string> lines;
  for (size_t number = 1; number < chart.rins.size(); ++number) {
    if (!chart.rins[number].isSomeone()) continue;
    const PersonCard& person = chart.people.at(chart.rins[number]);
    lines.insert(lines.end(), {person.given, person.surname, lifeYears(person)});
  }
  return lines;
}

// The lines a pedigree's box holds at the most: the name and three events.
constexpr size_t kLinesOfABox = 4;

// Everything the pedigree's boxes that hold a person hold at the most, kLinesOfABox lines each.
std::vector<std::string> pedigreeLines(const Pedigree& pedigree) {
  std::vector<std::string> lines;
  for (const PedigreeChart& chart : pedigree.charts) {
    for (const PedigreeBox& box : chart.boxes) {
      if (!box.rin.isSomeone()) continue;
      const PersonCard& person = pedigree.people.at(box.rin);
      lines.insert(lines.end(), {fullName(person), person.born + ", " + person.bornPlace,
                                 person.died + ", " + person.diedPlace, "m."});
    }
  }
  return lines;
}

// A work folder whose database is the full pedigree of 1,023 people, RIN 1 its base.
std::unique_ptr<WorkFolder> fullPedigree() {
  const test::TempFolder written;
  writeDataFolder(written.path(), writer::manyIndividuals(1023));
  return std::make_unique<WorkFolder>(written.path() + "data");
}

void fanChart(benchmark::State& state, const WorkFolder& work, PictureFormat format) {
  CheckedDisk disk(work.path());
  const PafStore store(openDatabase(disk.files, "data/"));
  double chartSeconds = 0;
  double floorSeconds = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    FanChart chart;
    const double seconds = secondsOf([&] {
      chart = readFanChart(store, rinOfNumber(work.baseRin()), kMostFanGenerations);
      bytes = drawFanChart(chart, kA4, format).size();
    });
    chartSeconds += seconds;
    floorSeconds += secondsOf([&] { drawStraight(format, landscape(kA4), 1, 1023, fanLines(chart)); });
    state.SetIterationTime(seconds);
  }
  state.counters["file_kB"] = static_cast<double>(bytes) / 1e3;
  state.counters["floor_ms"] = floorSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = chartSeconds / floorSeconds;
}

void wholePedigree(benchmark::State& state, const WorkFolder& work) {
  CheckedDisk disk(work.path());
  const PafStore store(openDatabase(disk.files, "data/"));
  double chartSeconds = 0;
  double floorSeconds = 0;
  size_t charts = 0;
  size_t bytes = 0;
  resetPeakMemory();
  for (auto _ : state) {
    Pedigree pedigree;
    const double seconds = secondsOf([&] {
      pedigree = readPedigree(store, rinOfNumber(work.baseRin()), 0);
      bytes = drawPedigree(pedigree, kA4, PictureFormat::kPdf).size();
    });
    chartSeconds += seconds;
    charts = pedigree.charts.size();
    const std::vector<std::string> lines = pedigreeLines(pedigree);
    const int boxes = static_cast<int>(lines.size() / kLinesOfABox);
    floorSeconds += secondsOf(
        [&] { drawStraight(PictureFormat::kPdf, kA4, static_cast<int>(charts) + 1, boxes, lines); });
    state.SetIterationTime(seconds);
  }
  state.counters["peak_rss_MB"] = peakMegabytes();
  state.counters["paths"] = static_cast<double>(work.entries());
  state.counters["charts"] = static_cast<double>(charts);
  state.counters["file_kB"] = static_cast<double>(bytes) / 1e3;
  state.counters["floor_ms"] = floorSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = chartSeconds / floorSeconds;
}

// The chart file of the Ahnentafel chart of the work's base, as the program writes it, in pages of 57
// lines, as many as a printed page of the chart holds at the most.
std::vector<TextPage> chartPages(const WorkFolder& work) {
  runProgram(programToTime(), work.path(),
             {"ahnentafel", "data", "--base", std::to_string(work.baseRin()), "-o", "chart.txt"});
  std::ifstream chart(work.path() + "chart.txt");
  std::vector<TextPage> pages(1);
  for (std::string line; std::getline(chart, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (pages.back().size() == 57) pages.emplace_back();
    pages.back().push_back(line);
  }
  return pages;
}

// The floor of the text pages: each line set with cairo_show_glyphs in DejaVu Sans Mono, each character's
// glyph looked up once, where the layout of the text pages puts the lines.
std::string glyphRunPages(const std::vector<TextPage>& pages, const Paper& paper) {
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes, paper.width, paper.height);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 1);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_text_extents_t zero;
  cairo_text_extents(cr, "0", &zero);
  const FontMeasures measures{zero.x_advance, font.ascent, font.descent};
  std::unordered_map<std::string, unsigned long> glyphOf;
  std::vector<cairo_glyph_t> glyphs;
  for (const TextPage& page : pages) {
    const TextPageLayout layout = textPageLayout(paper, page.size(), textPageColumns(page), measures);
    cairo_set_font_size(cr, layout.fontSize);
    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
    double baseline = layout.firstBaseline;
    for (const std::string& line : page) {
      glyphs.clear();
      for (size_t at = 0; at < line.size();) {
        size_t length = 1;
        while (at + length < line.size() && (static_cast<unsigned char>(line[at + length]) & 0xc0) == 0x80) {
          ++length;
        }
        const std::string character = line.substr(at, length);
        auto known = glyphOf.find(character);
        if (known == glyphOf.end()) {
          cairo_glyph_t* found = nullptr;
          int count = 0;
          cairo_scaled_font_text_to_glyphs(scaled, 0, 0, character.data(), static_cast<int>(length), &found,
                                           &count, nullptr, nullptr, nullptr);
          known = glyphOf.emplace(character, count > 0 ? found[0].index : 0).first;
          cairo_glyph_free(found);
        }
        const double x =
            layout.margin + static_cast<double>(glyphs.size()) * measures.advance * layout.fontSize;
        glyphs.push_back(cairo_glyph_t{known->second, x, baseline});
        at += length;
      }
      cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
      baseline += layout.linePitch;
    }
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

void textPages(benchmark::State& state, const WorkFolder& work) {
  const std::vector<TextPage> pages = chartPages(work);
  double pagesSeconds = 0;
  double floorSeconds = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    const double seconds = secondsOf([&] { bytes = textPagesPdf(pages, kA4, "chart").size(); });
    pagesSeconds += seconds;
    floorSeconds += secondsOf([&] { benchmark::DoNotOptimize(glyphRunPages(pages, kA4)); });
    state.SetIterationTime(seconds);
  }
  state.counters["entries"] = static_cast<double>(work.entries());
  state.counters["pages"] = static_cast<double>(pages.size());
  state.counters["file_kB"] = static_cast<double>(bytes) / 1e3;
  state.counters["floor_ms"] = floorSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = pagesSeconds / floorSeconds;
}

void registerTextPages(const std::string& name, int generations, int runs) {
  auto work = std::make_shared<LazyWorkFolder>([=] { return std::make_unique<WorkFolder>(generations); });
  benchmark::RegisterBenchmark(("BM_TextPagesPdf/" + name).c_str(),
                               [=](benchmark::State& state) { textPages(state, work->get()); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(runs);
}

void registerOn(const std::string& name, const std::shared_ptr<LazyWorkFolder>& work, int runs) {
  const struct {
    const char* name;
    PictureFormat format;
  } formats[] = {{"pdf", PictureFormat::kPdf}, {"svg", PictureFormat::kSvg}, {"png", PictureFormat::kPng}};
  for (const auto& each : formats) {
    benchmark::RegisterBenchmark(("BM_FanChart10/" + std::string(each.name) + "/" + name).c_str(),
                                 [=](benchmark::State& state) { fanChart(state, work->get(), each.format); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(runs);
  }
  benchmark::RegisterBenchmark(("BM_WholePedigree/" + name).c_str(),
                               [=](benchmark::State& state) { wholePedigree(state, work->get()); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(runs);
}

}  // namespace
}  // namespace gorven::bench

// --database=FOLDER adds the benchmarks of that database's largest base.
int main(int argc, char** argv) {
  using namespace gorven::bench;
  benchmark::Initialize(&argc, argv);
  registerOn("full_1023", std::make_shared<LazyWorkFolder>(fullPedigree), 5);
  registerOn("collapsing_4e6",
             std::make_shared<LazyWorkFolder>([] { return std::make_unique<WorkFolder>(21); }), 5);
  registerTextPages("collapsing_16k", 13, 5);
  registerTextPages("collapsing_131k", 16, 3);
  if (const std::optional<std::string> database = databaseArgument(argc, argv)) {
    registerOn("largest_base",
               std::make_shared<LazyWorkFolder>([=] { return std::make_unique<WorkFolder>(*database); }), 5);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
