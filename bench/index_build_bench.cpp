// Builds the ancestor index for databases whose ancestry collapses, so that the paths (and entries) double
// with every generation: 16, 19 and 21 generations give about 1.3e5, 1e6 and 4.2e6 entries. Reports entries
// per second for the walk's database reads alone, the whole build, and as the baseline the time to write the
// same bytes sequentially.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/peak_memory.h"
#include "db/database.h"
#include "index/ancestor_index.h"
#include "index/ancestor_walk.h"
#include "index/index_build.h"
#include "index/index_lines.h"
#include "platform/posix_file_system.h"
#include "tests/support/null_console.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_builders.h"

namespace gorven {
namespace {

using bench::peakMegabytes;
using bench::resetPeakMemory;

// Writes `bytes` bytes to `path` in blocks of 64 KiB.
void writeSequentially(const std::string& path, uint64_t bytes, const std::vector<char>& block) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + path);
  for (uint64_t done = 0; done < bytes;) {
    const size_t size = static_cast<size_t>(std::min<uint64_t>(block.size(), bytes - done));
    const ssize_t written = ::write(fd, block.data(), size);
    if (written <= 0) throw std::runtime_error("cannot write " + path);
    done += static_cast<uint64_t>(written);
  }
  ::close(fd);
}

// A working folder holding the database of `generations` collapsing generations in "data/".
struct BuildFixture {
  explicit BuildFixture(int generations) {
    std::filesystem::create_directories(work.path() + "data");
    if (!writer::writeDatabase(writer::collapsingAncestry(generations), work.path() + "data/").ok()) {
      throw std::runtime_error("cannot write the database");
    }
    resetPeakMemory();
  }
  // The baseline: the bytes of gorven.idx and of both temporary files, written one file after the other.
  void writeBuildBytes(uint64_t entries) {
    // Every RIN of these databases fits its eight characters: 24 characters and CR LF a line.
    const uint64_t lineBytes = entries * (24 + 2);
    const std::vector<char> block(64 * 1024, '0');
    writeSequentially(work.path() + kVisitingOrderFileName, lineBytes, block);
    writeSequentially(work.path() + kSortedLinesFileName, lineBytes, block);
    writeSequentially(work.path() + kIndexFileName, entries * kIndexEntryLength, block);
  }
  void removeBuildFiles() {
    for (const char* name : {kIndexFileName, kVisitingOrderFileName, kSortedLinesFileName}) {
      std::filesystem::remove(work.path() + name);
    }
  }

  // Builds the index, answering the base-RIN question with Enter.
  void build() {
    console.type("");
    buildAncestorIndex(console, *files, "data/");
  }

  testing::TempFolder work;
  testing::NullConsole console;
  std::unique_ptr<FileSystem> files = makePosixFileSystem(work.path());
};

uint64_t entriesOf(int generations) { return (uint64_t{2} << generations) - 1; }

void report(benchmark::State& state, uint64_t entries) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * entries));
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["peak_rss_MB"] = peakMegabytes();
  // The sort keeps a number (a double) and a RIN (a float) for every entry.
  const uint64_t sortBytes = entries * (sizeof(double) + sizeof(float));
  state.counters["sort_array_MB"] = static_cast<double>(sortBytes) / (1024.0 * 1024.0);
}

using Clock = std::chrono::steady_clock;

// The fastest of a few runs of the baseline, in seconds.
double baselineSeconds(BuildFixture& fixture, uint64_t entries) {
  double fastest = 0;
  for (int run = 0; run < 3; ++run) {
    const Clock::time_point start = Clock::now();
    fixture.writeBuildBytes(entries);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    fixture.removeBuildFiles();
    if (run == 0 || seconds < fastest) fastest = seconds;
  }
  return fastest;
}

// Reports as "x_baseline" how many times the time of the baseline, measured on the spot, a build takes.
void BM_WholeBuild(benchmark::State& state) {
  const int generations = static_cast<int>(state.range(0));
  BuildFixture fixture(generations);
  const double baseline = baselineSeconds(fixture, entriesOf(generations));
  double buildSeconds = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    fixture.build();
    buildSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    state.PauseTiming();
    fixture.removeBuildFiles();
    state.ResumeTiming();
  }
  report(state, entriesOf(generations));
  state.counters["x_baseline"] = buildSeconds / static_cast<double>(state.iterations()) / baseline;
}

// The walk alone, handing its entries to nobody: what the database reads cost.
void BM_WalkReadsOnly(benchmark::State& state) {
  const int generations = static_cast<int>(state.range(0));
  BuildFixture fixture(generations);
  const Database db = openDatabase(*fixture.files, "data/");
  for (auto _ : state) {
    const WalkOutcome outcome = walkAncestors(db, 1, kIndexEntryBound, [](const IndexEntry&) {});
    benchmark::DoNotOptimize(outcome);
  }
  report(state, entriesOf(generations));
}

void BM_SequentialWrite(benchmark::State& state) {
  const int generations = static_cast<int>(state.range(0));
  BuildFixture fixture(generations);
  for (auto _ : state) {
    fixture.writeBuildBytes(entriesOf(generations));
    state.PauseTiming();
    fixture.removeBuildFiles();
    state.ResumeTiming();
  }
  report(state, entriesOf(generations));
}

void generations(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(16)->Arg(19)->Arg(21)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(BM_SequentialWrite)->Apply(generations);
BENCHMARK(BM_WalkReadsOnly)->Apply(generations);
BENCHMARK(BM_WholeBuild)->Apply(generations);

}  // namespace
}  // namespace gorven

BENCHMARK_MAIN();
