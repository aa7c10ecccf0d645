#include "bench/peak_memory.h"

#include <fstream>
#include <string>

namespace gorven::bench {

void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

namespace {

// The megabytes of the line of /proc/self/status that begins with `label` ("VmHWM:"), given in kB there.
double statusMegabytes(const std::string& label) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(label)) return std::stod(line.substr(label.size())) / 1024.0;
  }
  return 0;
}

}  // namespace

double peakMegabytes() { return statusMegabytes("VmHWM:"); }

double residentMegabytes() { return statusMegabytes("VmRSS:"); }

}  // namespace gorven::bench
