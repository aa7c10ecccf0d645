// What keeping the rows that scroll off the screen adds to a chart listed on it: each chart line is
// printed on the last row and scrolls the screen, with and without a scrollback keeping the rows.

#include <benchmark/benchmark.h>

#include "platform/terminal/screen_model.h"
#include "platform/terminal/scrollback.h"

namespace gorven::bench {
namespace {

void BM_ChartLinesScrollTheScreen(benchmark::State& state) {
  const bool keeping = state.range(0) != 0;
  ScreenModel screen;
  Scrollback scrollback;
  if (keeping) screen.keepScrolledRowsIn(&scrollback);
  screen.moveTo(25, 1);
  const std::string line = " 1005  AHNE, Gen9 (19) b:";
  for (auto _ : state) {
    screen.print(line);
    screen.endLine();
  }
  benchmark::DoNotOptimize(scrollback.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChartLinesScrollTheScreen)->ArgName("keeping")->Arg(0)->Arg(1);

}  // namespace
}  // namespace gorven::bench

BENCHMARK_MAIN();
