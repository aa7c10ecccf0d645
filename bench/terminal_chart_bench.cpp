// The Ahnentafel chart of 1,048,575 entries listed on the screen of a terminal: the real program on a
// pseudo terminal of 80x25, its output taken by a terminal emulator. The time runs from the key that
// chooses the chart to the question that follows it, so it is the listing and its drawing.
//
// GORVEN_BENCH_BINARY names another build of the program to time instead of this one's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "bench/clock.h"
#include "bench/process_run.h"
#include "bench/work_folder.h"
#include "tests/e2e/emulated_terminal.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_builders.h"

namespace gorven::bench {
namespace {

// 19 collapsing generations above the base individual: 2^20 - 1 entries.
constexpr int kGenerations = 19;
constexpr auto kChartPatience = std::chrono::minutes(5);

bool typeAndWait(test::EmulatedTerminal& terminal, std::string_view keys, std::string_view text,
                 std::chrono::seconds patience = test::kPatience) {
  terminal.type(keys);
  return terminal.waitUntil(
      [text](const test::EmulatedTerminal& t) { return t.screenText().find(text) != std::string::npos; },
      patience);
}

void BM_AhnentafelChartOnTheTerminal(benchmark::State& state) {
  test::TempFolder work;
  try {
    writeDataFolder(work.path(), writer::collapsingAncestry(kGenerations));
  } catch (const std::runtime_error& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  test::EmulatedTerminal terminal(work.path(), 25, 80, "xterm-256color", bench::programToTime());
  if (!terminal.waitForText("data files ?") || !typeAndWait(terminal, "data\r", "Enter base RIN") ||
      !typeAndWait(terminal, "\r", "hnentafel ?", kChartPatience)) {
    state.SkipWithError("the index was not built");
    return;
  }
  double processor = 0;
  for (auto _ : state) {
    const double processorBefore = bench::processorSeconds(terminal.program());
    const Clock::time_point start = Clock::now();
    if (!typeAndWait(terminal, "A", ">either ?") ||
        !typeAndWait(terminal, "N", ">nother run or <", kChartPatience)) {
      state.SkipWithError("the chart did not end");
      return;
    }
    state.SetIterationTime(secondsSince(start));
    processor += bench::processorSeconds(terminal.program()) - processorBefore;
    // The next run reuses the index.
    if (!typeAndWait(terminal, "A", "data files ?") || !typeAndWait(terminal, "data\r", "xisting Index") ||
        !typeAndWait(terminal, "E", "hnentafel ?")) {
      state.SkipWithError("the next run did not start");
      return;
    }
  }
  // The program's own processor time per chart, which other work on the machine disturbs less than the
  // time on the clock.
  state.counters["program_cpu_s"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
  terminal.type("QK");
  terminal.end();
}
BENCHMARK(BM_AhnentafelChartOnTheTerminal)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace gorven::bench

BENCHMARK_MAIN();
