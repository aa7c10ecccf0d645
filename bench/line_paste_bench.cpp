// Text pasted at the folder prompt, as a terminal sends it: the real program on a pseudo terminal of
// 80x25, its output taken by a terminal emulator. The time runs from the first pasted byte to the screen
// that answers the line (a folder of that name is not found), for pastes of 100,000 and 1,000,000
// characters, of which the line keeps its first 255, beside a one-character line as the floor.
//
// GORVEN_BENCH_BINARY names another build of the program to time instead of this one's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/clock.h"
#include "bench/process_run.h"
#include "tests/e2e/emulated_terminal.h"
#include "tests/support/temp_folder.h"

namespace gorven {
namespace {

constexpr auto kPastePatience = std::chrono::minutes(5);

void BM_PasteAtTheFolderPrompt(benchmark::State& state) {
  const std::string line(static_cast<size_t>(state.range(0)), 'x');
  double processor = 0;
  for (auto _ : state) {
    test::TempFolder work;
    test::EmulatedTerminal terminal(work.path(), 25, 80, "xterm-256color", bench::programToTime());
    if (!terminal.waitForText("data files ?")) {
      state.SkipWithError("the program did not start");
      return;
    }
    const double processorBefore = bench::processorSeconds(terminal.program());
    const bench::Clock::time_point start = bench::Clock::now();
    terminal.paste(line + "\r");
    if (!terminal.waitUntil(
            [](const test::EmulatedTerminal& t) {
              return t.screenText().find("not found") != std::string::npos;
            },
            kPastePatience)) {
      state.SkipWithError("the line was not answered");
      return;
    }
    state.SetIterationTime(bench::secondsSince(start));
    processor += bench::processorSeconds(terminal.program()) - processorBefore;
    terminal.type("QQK");
    terminal.end();
  }
  state.counters["program_cpu_s"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PasteAtTheFolderPrompt)
    ->Arg(1)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace gorven

BENCHMARK_MAIN();
