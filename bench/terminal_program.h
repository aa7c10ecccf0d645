#pragma once

#include <sys/types.h>

#include <string>

namespace gorven::bench {

// The processor time the process has used so far, user and system, in seconds.
double processorSeconds(pid_t process);

// The program the terminal benchmarks time: this build's, or the build that GORVEN_BENCH_BINARY names.
std::string programToTime();

}  // namespace gorven::bench
