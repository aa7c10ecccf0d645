// The script console reading one long line (and the short one after it): the time and the peak memory of
// a process that does only that, for lines of 16 MiB and 64 MiB, beside a line of 80 bytes as the floor.
// Each run is a child process of its own, so that its peak memory is that line's alone.

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/clock.h"
#include "platform/terminal/script_console.h"

namespace gorven::bench {
namespace {

// An input in memory: a line of `bytes` letters, then "next". Written a block at a time, so that the
// benchmark itself never holds the line.
int makeInput(size_t bytes) {
  const int fd = memfd_create("script", 0);
  const std::string block(size_t{1} << 20, 'x');
  for (size_t done = 0; done < bytes;) {
    const size_t size = std::min(block.size(), bytes - done);
    if (write(fd, block.data(), size) != static_cast<ssize_t>(size)) return -1;
    done += size;
  }
  const std::string rest = "\nnext\n";
  if (write(fd, rest.data(), rest.size()) != static_cast<ssize_t>(rest.size())) return -1;
  return fd;
}

// Reads both lines in a child process; false when they were not read.
bool readInChild(int input, rusage* usage) {
  const pid_t child = fork();
  if (child == 0) {
    lseek(input, 0, SEEK_SET);
    std::FILE* transcript = std::fopen("/dev/null", "w");
    std::unique_ptr<Console> console = makeScriptConsole(input, transcript);
    console->readLine();
    const bool read = console->readLine() == "next";
    console.reset();
    _exit(read ? 0 : 1);
  }
  int status = 0;
  return child > 0 && wait4(child, &status, 0, usage) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

void BM_ScriptConsoleLongLine(benchmark::State& state) {
  const auto bytes = static_cast<size_t>(state.range(0));
  const int input = makeInput(bytes);
  if (input < 0) {
    state.SkipWithError("cannot hold the input");
    return;
  }
  long peakKilobytes = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    rusage usage{};
    if (!readInChild(input, &usage)) {
      state.SkipWithError("the lines were not read");
      break;
    }
    state.SetIterationTime(secondsSince(start));
    peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
  }
  close(input);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["line_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["peak_rss_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}
BENCHMARK(BM_ScriptConsoleLongLine)
    ->Arg(80)
    ->Arg(int64_t{16} << 20)
    ->Arg(int64_t{64} << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace gorven::bench

BENCHMARK_MAIN();
