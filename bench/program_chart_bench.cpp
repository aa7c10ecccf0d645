// The Ahnentafel chart of the real program, as a user runs it: in script mode (standard input a file, the
// transcript to a file) and in the terminal (a pseudo terminal whose output a reader drains), to the chart
// file ("D") and to the screen only ("N"), with the index already built. Each run is a process of its own;
// its peak memory is the operating system's count for it. Run on collapsing ancestries of about 1e6 and
// 4e6 entries and, with --database=FOLDER, on that database's largest base.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/chart_benchmarks.h"
#include "bench/clock.h"
#include "bench/process_run.h"
#include "bench/work_folder.h"
#include "tests/e2e/program_run.h"

namespace gorven::bench {
namespace {

// The program run: this build's, or the one that --program=PATH or GORVEN_BENCH_BINARY names (to compare
// two builds).
std::string program;

// The answers of a run that lists the chart with `key` at its output question and keeps the index.
std::string answers(char key) { return std::string("data\nE\nA\n") + key + "\nQ\nK\n"; }

// Script mode: the answers in a file as standard input, the transcript to a file.
ProcessRun runInScriptMode(const WorkFolder& work, char key) {
  test::Folder(work.path()).write("answers", answers(key));
  return runProgram(program, work.path(), {}, "answers", "transcript.txt");
}

// Reads what the terminal shows until `text` has appeared (true) or the output ends (false); keeps only
// the last bytes, in which the text is looked for.
bool drainUntil(int terminal, std::string_view text, std::string& tail) {
  char chunk[1 << 16];
  for (;;) {
    if (tail.find(text) != std::string::npos) return true;
    pollfd waiting{terminal, POLLIN, 0};
    if (poll(&waiting, 1, 60'000) <= 0) return false;
    const ssize_t n = read(terminal, chunk, sizeof chunk);
    if (n <= 0) return false;
    tail.append(chunk, static_cast<size_t>(n));
    if (tail.size() > 4096) tail.erase(0, tail.size() - 4096);
  }
}

void typeInto(int terminal, std::string_view keys) {
  if (write(terminal, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
    throw std::runtime_error("cannot type");
  }
}

// The terminal: an 80x25 xterm. The answers up to the output question are typed at the first prompt; the
// last two only when the chart has ended, so that no key waits while the chart is drawn.
ProcessRun runInTerminal(const WorkFolder& work, char key) {
  const Clock::time_point start = Clock::now();
  int terminal = -1;
  winsize size{25, 80, 0, 0};
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm", 1);
    unsetenv("LINES");
    unsetenv("COLUMNS");
    test::startProgram(work.path(), program.c_str());
  }
  std::string tail;
  if (!drainUntil(terminal, "data files ?", tail)) throw std::runtime_error("no folder prompt");
  typeInto(terminal, std::string("data\rEA") + key);
  tail.clear();
  if (!drainUntil(terminal, "nother run", tail)) throw std::runtime_error("the chart did not end");
  typeInto(terminal, "QK");
  drainUntil(terminal, "\x01never", tail);
  close(terminal);
  return waitForProcess(child, start);
}

// Script mode to disk beside the floor and the screen-only run, pair by pair.
void scriptMode(benchmark::State& state, const WorkFolder& work) {
  runInScriptMode(work, 'D');  // the chart file the floor copies
  double disk = 0, screen = 0, floor = 0, peak = 0;
  for (auto _ : state) {
    const ProcessRun toDisk = runInScriptMode(work, 'D');
    floor += copyTwiceSeconds(work.chartFile());
    screen += runInScriptMode(work, 'N').seconds;
    disk += toDisk.seconds;
    peak = std::max(peak, toDisk.peakMegabytes);
    state.SetIterationTime(toDisk.seconds);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["entries"] = static_cast<double>(work.entries());
  state.counters["floor_ms"] = floor / runs * 1e3;
  state.counters["x_floor"] = disk / floor;
  state.counters["screen_ms"] = screen / runs * 1e3;
  state.counters["screen_x_disk"] = screen / disk;
  state.counters["peak_rss_MB"] = peak;
}

// The terminal, to the screen only and to disk, beside script mode to disk, pair by pair.
void terminal(benchmark::State& state, const WorkFolder& work) {
  double screen = 0, disk = 0, scriptDisk = 0, peak = 0;
  for (auto _ : state) {
    const ProcessRun toScreen = runInTerminal(work, 'N');
    disk += runInTerminal(work, 'D').seconds;
    scriptDisk += runInScriptMode(work, 'D').seconds;
    screen += toScreen.seconds;
    peak = std::max(peak, toScreen.peakMegabytes);
    state.SetIterationTime(toScreen.seconds);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["entries"] = static_cast<double>(work.entries());
  state.counters["disk_ms"] = disk / runs * 1e3;
  state.counters["screen_x_disk"] = screen / disk;
  state.counters["script_disk_ms"] = scriptDisk / runs * 1e3;
  state.counters["screen_x_script_disk"] = screen / scriptDisk;
  state.counters["peak_rss_MB"] = peak;
}

}  // namespace
}  // namespace gorven::bench

// --database=FOLDER adds the benchmarks of that database's largest base; --program=PATH (or
// GORVEN_BENCH_BINARY=PATH) runs that program.
int main(int argc, char** argv) {
  using namespace gorven::bench;
  benchmark::Initialize(&argc, argv);
  program = programToTime(argc, argv);
  registerChartBenchmarks(argc, argv, {{"ProgramScriptMode", scriptMode}, {"ProgramTerminal", terminal}}, 30);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
