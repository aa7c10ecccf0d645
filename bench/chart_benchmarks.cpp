/*
 * Registers every chart benchmark on every work folder. Registration stores closures that share
 * one LazyWorkFolder per data set, and a folder is asked for through get() only once a benchmark
 * on it runs.
 */
#include "bench/chart_benchmarks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gorven::bench {
namespace {

template <typename Source>
std::shared_ptr<LazyWorkFolder> folderWithIndex(Source source) {
  return std::make_shared<LazyWorkFolder>([=] {
    auto folder = std::make_unique<WorkFolder>(source);
    folder->buildIndexApart();
    return folder;
  });
}

void registerOn(const std::string& workName, const std::shared_ptr<LazyWorkFolder>& work, int runs,
                const std::vector<ChartBenchmark>& benchmarks) {
  for (const ChartBenchmark& each : benchmarks) {
    // The closure runs after this loop and the caller's vector are gone, so it holds its own
    // copies of the shared pointer and the function pointer.
    benchmark::RegisterBenchmark(("BM_" + std::string(each.name) + "/" + workName).c_str(),
                                 [work, run = each.run](benchmark::State& state) { run(state, work->get()); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(runs);
  }
}

}  // namespace

void registerChartBenchmarks(int argc, char** argv, std::initializer_list<ChartBenchmark> benchmarks,
                             int databaseRuns) {
  const std::vector<ChartBenchmark> all(benchmarks);
  // 19 generations give 2^20 - 1 = 1,048,575 entries, 21 give 4,194,303.
  registerOn("1e6", folderWithIndex(19), 3, all);
  registerOn("4e6", folderWithIndex(21), 2, all);
  if (const std::optional<std::string> database = databaseArgument(argc, argv)) {
    registerOn("largest_base", folderWithIndex(*database), databaseRuns, all);
  }
}

}  // namespace gorven::bench
