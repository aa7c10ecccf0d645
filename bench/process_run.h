#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "bench/clock.h"

namespace gorven::bench {

// The program the benchmarks run: this build's, or the build that GORVEN_BENCH_BINARY names.
std::string programToTime();
// The build that --program=PATH names among the arguments, or else programToTime()'s.
std::string programToTime(int argc, char** argv);

// What the operating system counts for a program run as a process of its own: its time since it was
// started and its peak resident memory.
struct ProcessRun {
  double seconds = 0;
  double peakMegabytes = 0;
};

// Runs `program` in `folder` with `arguments`, as a process of its own, and takes its counts (see
// waitForProcess). Its standard input is the file `input` of the folder (the benchmark's own when empty),
// its standard output the file `output` of the folder (the null device when empty), its standard error the
// null device.
ProcessRun runProgram(const std::string& program, const std::string& folder,
                      const std::vector<std::string>& arguments, const std::string& input = "",
                      const std::string& output = "");

// Waits for `child`, started at `start`, and takes its counts; throws when it did not end normally with
// status 0.
ProcessRun waitForProcess(pid_t child, Clock::time_point start);

// The processor time the process has used so far, user and system, in seconds.
double processorSeconds(pid_t process);

}  // namespace gorven::bench
