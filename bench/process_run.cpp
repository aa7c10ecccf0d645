#include "bench/process_run.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <stdexcept>

namespace gorven::bench {

ProcessRun waitForProcess(pid_t child, Clock::time_point start) {
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the program did not end normally");
  }
  return {secondsSince(start), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

}  // namespace gorven::bench
