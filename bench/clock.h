#pragma once

#include <chrono>

namespace gorven::bench {

// The clock the benchmarks measure with: steady, never set back.
using Clock = std::chrono::steady_clock;

// The seconds from `start` until now.
inline double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace gorven::bench
