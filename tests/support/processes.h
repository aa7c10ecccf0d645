#pragma once

#include <fstream>
#include <string>

namespace gorven::testing {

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

}  // namespace gorven::testing
