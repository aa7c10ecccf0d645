#pragma once

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

namespace gorven::test {

// True when the process whose id `pid` begins with (a line as a program writes its id) has ended: it is
// gone, or only its exit status is left for its parent.
inline bool processHasEnded(const std::string& pid) {
  std::ifstream stat("/proc/" + std::to_string(std::stol(pid)) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The state follows the command, which stands in parentheses.
  const char state = line[line.rfind(')') + 2];
  return state == 'Z' || state == 'X';
}

// processHasEnded, once it has within `patience`: a process killed ends when the system gets to it.
inline bool processEnds(const std::string& pid, std::chrono::seconds patience = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!processHasEnded(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    usleep(1000);
  }
  return true;
}

}  // namespace gorven::test
