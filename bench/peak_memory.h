#pragma once

namespace gorven::bench {

// Starts the process's peak memory afresh (Linux), so that each benchmark reports its own peak.
void resetPeakMemory();

// The process's peak resident memory since the last reset, from the VmHWM line of /proc/self/status.
double peakMegabytes();
// The process's resident memory now, from the VmRSS line.
double residentMegabytes();

}  // namespace gorven::bench
