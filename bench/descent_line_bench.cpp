// The descendant chart's search for the line of descent, on its worst pair: as ancestor the individual
// who holds the most numbers of the index, as descendant a parent of the base individual whom the
// ancestor's highest number does not reach, so that every number of the ancestor is halved down and
// looked up (whether another one reaches the parent or none does). Measured beside its floor in the same
// run: one pass over the index that reads every entry, as the search must. Run on collapsing ancestries
// of about 1e6 and 4e6 entries (there the ancestor is in the oldest generation and holds a quarter of the
// index) and, with --database=FOLDER, on that database's largest base.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "bench/chart_benchmarks.h"
#include "bench/checked_disk.h"
#include "bench/clock.h"
#include "bench/peak_memory.h"
#include "bench/work_folder.h"
#include "charts/descendant_chart.h"
#include "index/ancestor_index.h"
#include "index/entry_source.h"

namespace gorven::bench {
namespace {

struct WorstPair {
  float ancestorRin = 0;
  float descendantRin = 0;
  uint64_t ancestorNumbers = 0;
};

// The RIN with the most entries, and the parent of the base (number 2 or 3) that its highest number
// misses; the father when it misses neither.
WorstPair worstPair(const AncestorIndex& index) {
  std::map<float, uint64_t> numbersOf;
  std::map<float, double> highestOf;
  std::map<double, float> parents;
  const uint64_t count = indexEntryCount(index);
  for (uint64_t i = 1; i <= count; ++i) {
    const IndexEntry entry = readIndexEntry(index, i);
    ++numbersOf[entry.rin.value()];
    highestOf[entry.rin.value()] = entry.number;
    if (entry.number == 2 || entry.number == 3) parents[entry.number] = entry.rin.value();
  }
  if (parents.empty()) throw std::runtime_error("the base has no parents");
  WorstPair pair;
  for (const auto& [rin, numbers] : numbersOf) {
    if (numbers > pair.ancestorNumbers) pair = WorstPair{rin, 0, numbers};
  }
  pair.descendantRin = parents.begin()->second;
  for (const auto& [number, rin] : parents) {
    if (!descendsTo(highestOf[pair.ancestorRin], number)) pair.descendantRin = rin;
  }
  return pair;
}

// One pass that reads every entry, as the search does, and keeps the numbers of one RIN.
uint64_t readEveryEntry(const AncestorIndex& index, float rin) {
  uint64_t found = 0;
  const uint64_t count = indexEntryCount(index);
  for (uint64_t i = 1; i <= count; ++i) found += readIndexEntry(index, i).rin.value() == rin;
  return found;
}

// The search beside its floor, pair by pair; x_floor is the one's time over the other's.
void lineSearch(benchmark::State& state, const WorkFolder& work) {
  CheckedDisk disk(work.path());
  const AncestorIndex index = openAncestorIndex(disk.files);
  IndexFileEntries entries(index);
  const WorstPair pair = worstPair(index);
  double searchSeconds = 0;
  double floorSeconds = 0;
  std::optional<LineOfDescent> line;
  resetPeakMemory();
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    line = findLineOfDescent(entries, Rin(pair.ancestorRin), Rin(pair.descendantRin));
    const double search = secondsSince(start);
    start = Clock::now();
    benchmark::DoNotOptimize(readEveryEntry(index, pair.ancestorRin));
    floorSeconds += secondsSince(start);
    searchSeconds += search;
    state.SetIterationTime(search);
  }
  state.counters["peak_rss_MB"] = peakMegabytes();
  state.counters["entries"] = static_cast<double>(work.entries());
  state.counters["ancestor_rin"] = pair.ancestorRin;
  state.counters["ancestor_numbers"] = static_cast<double>(pair.ancestorNumbers);
  state.counters["descendant_rin"] = pair.descendantRin;
  state.counters["line_found"] = line.has_value() ? 1 : 0;
  state.counters["floor_ms"] = floorSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_floor"] = searchSeconds / floorSeconds;
}

}  // namespace
}  // namespace gorven::bench

// --database=FOLDER adds the benchmark of that database's largest base.
int main(int argc, char** argv) {
  using namespace gorven::bench;
  benchmark::Initialize(&argc, argv);
  registerChartBenchmarks(argc, argv, {{"LineOfDescent", lineSearch}}, 20);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
