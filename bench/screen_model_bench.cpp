// What the screen model costs for a line of a chart listed to the screen: the line printed on the bottom
// row and ended, which scrolls the screen. Lines of 40 and 80 characters, and one of 100 that wraps.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/screen_model.h"

namespace gorven::bench {
namespace {

void BM_ScreenModelLine(benchmark::State& state) {
  const std::string line(static_cast<size_t>(state.range(0)), 'x');
  ScreenModel screen;
  screen.moveTo(Console::kRows, 1);
  for (auto _ : state) {
    screen.print(line);
    screen.endLine();
  }
  benchmark::DoNotOptimize(screen.cell(Console::kRows - 1, 1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScreenModelLine)->Arg(40)->Arg(80)->Arg(100);

}  // namespace
}  // namespace gorven::bench

BENCHMARK_MAIN();
