#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>

#include "bench/work_folder.h"

namespace gorven::bench {

// A chart benchmark, run on a work folder whose index is built.
struct ChartBenchmark {
  const char* name;
  void (*run)(benchmark::State& state, const WorkFolder& work);
};

// Registers each benchmark as BM_<name>/<work> on the collapsing ancestries of about 1e6 and 4e6 entries
// (3 and 2 runs) and, when the arguments name --database=FOLDER, on that database's largest base
// (`databaseRuns` runs). Each work folder is shared by the benchmarks and made when the first runs.
void registerChartBenchmarks(int argc, char** argv, std::initializer_list<ChartBenchmark> benchmarks,
                             int databaseRuns);

}  // namespace gorven::bench
