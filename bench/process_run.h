#pragma once

#include <sys/types.h>

#include "bench/clock.h"

namespace gorven::bench {

// What the operating system counts for a program run as a process of its own: its time since it was
// started and its peak resident memory.
struct ProcessRun {
  double seconds = 0;
  double peakMegabytes = 0;
};

// Waits for `child`, started at `start`, and takes its counts; throws when it did not end normally with
// status 0.
ProcessRun waitForProcess(pid_t child, Clock::time_point start);

}  // namespace gorven::bench
