// The Ahnentafel chart in the program's own process, with the console of script mode writing its
// transcript to a file: to the chart file ("D"), measured beside its floor, the time to copy the finished
// chart file twice; and to the screen only ("N"), measured beside the chart to disk. Also the count of the
// printer pages that comes before a printed chart, measured beside the chart to the screen only. Run on
// collapsing ancestries of about 1e6 and 4e6 entries and, with --database=FOLDER, on that database's
// largest base.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/chart_benchmarks.h"
#include "bench/checked_disk.h"
#include "bench/clock.h"
#include "bench/peak_memory.h"
#include "bench/work_folder.h"
#include "charts/ahnentafel_chart.h"
#include "db/database.h"
#include "dialogue/ahnentafel_dialogue.h"
#include "index/ancestor_index.h"
#include "index/entry_source.h"
#include "platform/files/posix_file_system.h"
#include "platform/terminal/script_console.h"
#include "tests/support/fake_printer.h"
#include "ui/recovery_screens.h"

namespace gorven::bench {
namespace {

// Runs the chart with `key` as the answer to its output question, as the program runs it in script mode:
// the transcript goes to a file and the file system is checked by the recovery screens. Returns the
// seconds it took.
double runChart(const WorkFolder& work, char key) {
  int input[2];
  if (pipe(input) != 0) throw std::runtime_error("no pipe");
  const char answer[] = {key, '\n'};
  if (write(input[1], answer, sizeof answer) != sizeof answer) throw std::runtime_error("no answer");
  close(input[1]);
  std::FILE* transcript = std::fopen((work.path() + "transcript.txt").c_str(), "w");
  const Clock::time_point start = Clock::now();
  {
    const std::unique_ptr<Console> console = makeScriptConsole(input[0], transcript);
    const std::unique_ptr<FileSystem> plainFiles = makePosixFileSystem(work.path());
    RecoveryScreens recovery(*console);
    CheckedFileSystem files(*plainFiles, recovery);
    test::FakePrinter printer;
    CheckedPrinter checkedPrinter(printer, recovery);
    runAhnentafelChart(*console, files, checkedPrinter, "data/");
  }
  std::fclose(transcript);
  const double seconds = secondsSince(start);
  close(input[0]);
  return seconds;
}

double megabytes(const std::string& path) {
  return static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

void reportWork(benchmark::State& state, const WorkFolder& work) {
  state.counters["entries"] = static_cast<double>(work.entries());
  state.counters["base_rin"] = work.baseRin();
  state.counters["chart_MB"] = megabytes(work.chartFile());
  state.counters["transcript_MB"] = megabytes(work.path() + "transcript.txt");
}

// The chart to disk beside its floor, pair by pair; x_floor is the one's time over the other's.
void chartToDisk(benchmark::State& state, const WorkFolder& work) {
  runChart(work, 'D');  // the chart file the floor copies
  double chartSeconds = 0;
  double floorSeconds = 0;
  resetPeakMemory();
  for (auto _ : state) {
    const double chart = runChart(work, 'D');
    const double floor = copyTwiceSeconds(work.chartFile());
    chartSeconds += chart;
    floorSeconds += floor;
    state.SetIterationTime(chart);
  }
  state.counters["peak_rss_MB"] = peakMegabytes();
  reportWork(state, work);
  const auto runs = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorSeconds / runs * 1e3;
  state.counters["x_floor"] = chartSeconds / floorSeconds;
}

// The chart to the screen only beside the chart to disk, pair by pair; x_disk is the one's time over the
// other's.
void chartToScreen(benchmark::State& state, const WorkFolder& work) {
  double screenSeconds = 0;
  double diskSeconds = 0;
  for (auto _ : state) {
    const double screen = runChart(work, 'N');
    const double disk = runChart(work, 'D');
    screenSeconds += screen;
    diskSeconds += disk;
    state.SetIterationTime(screen);
  }
  reportWork(state, work);
  state.counters["disk_ms"] = diskSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_disk"] = screenSeconds / diskSeconds;
}

// The page count beside the chart to the screen only, pair by pair; x_screen is the one's time over the
// other's.
void pageCount(benchmark::State& state, const WorkFolder& work) {
  CheckedDisk disk(work.path());
  double countSeconds = 0;
  double screenSeconds = 0;
  uint64_t pages = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    {
      const Database db = openDatabase(disk.files, "data/");
      const AncestorIndex index = openAncestorIndex(disk.files);
      IndexFileEntries entries(index);
      pages = countAhnentafelPages(db, entries);
    }
    const double count = secondsSince(start);
    screenSeconds += runChart(work, 'N');
    countSeconds += count;
    state.SetIterationTime(count);
  }
  state.counters["entries"] = static_cast<double>(work.entries());
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["screen_ms"] = screenSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_screen"] = countSeconds / screenSeconds;
}

}  // namespace
}  // namespace gorven::bench

// --database=FOLDER adds the benchmarks of that database's largest base.
int main(int argc, char** argv) {
  using namespace gorven::bench;
  benchmark::Initialize(&argc, argv);
  registerChartBenchmarks(argc, argv,
                          {{"AhnentafelToDisk", chartToDisk},
                           {"AhnentafelToScreen", chartToScreen},
                           {"AhnentafelPageCount", pageCount}},
                          100);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
