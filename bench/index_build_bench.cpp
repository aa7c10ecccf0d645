// The index build, measured beside its floor in the same run: the time to write the build's bytes
// sequentially, the 12-byte entries of gorven.idx. Run on collapsing ancestries of about 1e6 and 4e6
// entries, on 3e6 entries (the 4e6 walk bounded) for the peak memory, and, with --database=FOLDER, on that
// database's largest base. Also the walk's database reads alone, and the build in the dialogue of the real
// program, a process of its own in script mode, beside the time to write its index and its transcript
// sequentially; --program=PATH (or GORVEN_BENCH_BINARY=PATH) runs another build of the program there.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/checked_disk.h"
#include "bench/clock.h"
#include "bench/peak_memory.h"
#include "bench/process_run.h"
#include "bench/work_folder.h"
#include "db/paf_store.h"
#include "dialogue/index_build.h"
#include "index/ancestor_index.h"
#include "index/ancestor_walk.h"
#include "index/index_info.h"
#include "tests/support/null_console.h"
#include "tests/support/temp_folder.h"

namespace gorven::bench {
namespace {

// Writes `bytes` bytes to `path` in blocks.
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

void removeBuildFiles(const WorkFolder& work) {
  for (const char* name : {kIndexFileName, kIndexInfoFileName}) std::filesystem::remove(work.path() + name);
}

// The floor: files of `sizes` bytes, written one after the other in blocks of 64 KiB. Returns the seconds
// that took; the files are removed afterwards.
double floorSeconds(const WorkFolder& work, const std::vector<uint64_t>& sizes) {
  const std::vector<char> block(size_t{64} * 1024, '0');
  const Clock::time_point start = Clock::now();
  for (size_t i = 0; i < sizes.size(); ++i) {
    writeSequentially(work.path() + "floor" + std::to_string(i), sizes[i], block);
  }
  const double seconds = secondsSince(start);
  for (size_t i = 0; i < sizes.size(); ++i)
    std::filesystem::remove(work.path() + "floor" + std::to_string(i));
  return seconds;
}

// Builds the index of the base RIN, with at most `bound` entries; returns the seconds it took.
double buildSeconds(const WorkFolder& work, uint64_t bound) {
  CheckedDisk disk(work.path());
  test::NullConsole console;
  console.type(std::to_string(work.baseRin()));
  const Clock::time_point start = Clock::now();
  buildAncestorIndex(console, disk.files, disk.unfinished, "data/", bound);
  const double seconds = secondsSince(start);
  removeBuildFiles(work);
  return seconds;
}

// The build beside its floor, pair by pair; x_floor is the one's time over the other's.
void wholeBuild(benchmark::State& state, const WorkFolder& work, uint64_t bound) {
  const uint64_t entries = std::min(work.entries(), bound);
  double build = 0;
  double floor = 0;
  resetPeakMemory();
  for (auto _ : state) {
    const double seconds = buildSeconds(work, bound);
    build += seconds;
    floor += floorSeconds(work, {entries * kIndexEntryLength});
    state.SetIterationTime(seconds);
  }
  state.counters["peak_rss_MB"] = peakMegabytes();
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["base_rin"] = work.baseRin();
  state.counters["floor_ms"] = floor / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = build / floor;
  // The sort keeps a number (a double) and a RIN (a float) for every entry.
  state.counters["sort_array_MB"] =
      static_cast<double>(entries * (sizeof(double) + sizeof(float))) / (1024.0 * 1024.0);
}

// The program run by the dialogue's benchmark: this build's, or the one that --program=PATH or
// GORVEN_BENCH_BINARY names.
std::string program;

// The dialogue's answers: the data folder, the base RIN, and after the build a descendant chart of the base
// alone (the quickest way to the end), then quit, keeping the index.
std::string dialogueAnswers(const WorkFolder& work) {
  const std::string base = std::to_string(work.baseRin());
  return "data\n" + base + "\nD\n" + base + "\nY\n" + base + "\nY\nQ\nQ\nK\n";
}

// The build in the dialogue beside its floor, pair by pair: the index and the transcript written
// sequentially.
void dialogueBuild(benchmark::State& state, const WorkFolder& work) {
  test::Folder(work.path()).write("answers", dialogueAnswers(work));
  double build = 0, floor = 0, peak = 0;
  for (auto _ : state) {
    removeBuildFiles(work);
    const ProcessRun run = runProgram(program, work.path(), {}, "answers", "transcript.txt");
    build += run.seconds;
    peak = std::max(peak, run.peakMegabytes);
    floor += floorSeconds(work, {std::filesystem::file_size(work.path() + kIndexFileName),
                                 std::filesystem::file_size(work.path() + "transcript.txt")});
    state.SetIterationTime(run.seconds);
  }
  removeBuildFiles(work);
  state.counters["peak_rss_MB"] = peak;
  state.counters["entries"] = static_cast<double>(work.entries());
  state.counters["floor_ms"] = floor / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = build / floor;
}

// The walk alone, handing its entries to nobody: what the database reads cost.
void walkReadsOnly(benchmark::State& state, const WorkFolder& work) {
  CheckedDisk disk(work.path());
  const PafStore store(openDatabase(disk.files, "data/"));
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const WalkOutcome outcome = walkAncestors(store, Rin(static_cast<float>(work.baseRin())),
                                              kIndexEntryBound, [](const IndexEntry&) {});
    benchmark::DoNotOptimize(outcome);
    state.SetIterationTime(secondsSince(start));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(work.entries()));
}

template <typename... Source>
std::shared_ptr<LazyWorkFolder> lazyFolder(Source... source) {
  return std::make_shared<LazyWorkFolder>([=] { return std::make_unique<WorkFolder>(source...); });
}

void registerBuild(const std::string& name, const std::shared_ptr<LazyWorkFolder>& work, uint64_t bound,
                   int runs) {
  benchmark::RegisterBenchmark(("BM_IndexBuild/" + name).c_str(),
                               [=](benchmark::State& state) { wholeBuild(state, work->get(), bound); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(runs);
}

void registerDialogue(const std::string& name, const std::shared_ptr<LazyWorkFolder>& work, int runs) {
  benchmark::RegisterBenchmark(("BM_DialogueIndexBuild/" + name).c_str(),
                               [=](benchmark::State& state) { dialogueBuild(state, work->get()); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(runs);
}

void registerWalk(const std::string& name, const std::shared_ptr<LazyWorkFolder>& work) {
  benchmark::RegisterBenchmark(("BM_WalkReadsOnly/" + name).c_str(),
                               [=](benchmark::State& state) { walkReadsOnly(state, work->get()); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace gorven::bench

// --database=FOLDER adds the benchmarks of that database's largest base; --program=PATH (or
// GORVEN_BENCH_BINARY=PATH) runs that program in the dialogue's benchmark.
int main(int argc, char** argv) {
  using namespace gorven::bench;
  benchmark::Initialize(&argc, argv);
  program = programToTime(argc, argv);
  const auto million = lazyFolder(19);
  const auto fourMillion = lazyFolder(21);
  registerBuild("1e6", million, gorven::kIndexEntryBound, 10);
  registerBuild("4e6", fourMillion, gorven::kIndexEntryBound, 5);
  registerBuild("3e6_bounded", fourMillion, 3'000'000, 5);
  registerDialogue("1e6", million, 10);
  registerDialogue("4e6", fourMillion, 5);
  registerWalk("1e6", million);
  registerWalk("4e6", fourMillion);
  if (const std::optional<std::string> database = databaseArgument(argc, argv)) {
    const auto largest = lazyFolder(*database);
    registerBuild("largest_base", largest, gorven::kIndexEntryBound, 200);
    registerDialogue("largest_base", largest, 20);
    registerWalk("largest_base", largest);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
