#pragma once

#include <string>
#include <vector>

namespace gorven {

// How a program run by runCommand ended.
struct CommandResult {
  bool started = false;    // false: the program could not be executed
  int startError = 0;      // why not: the error number (ENOENT when it is not installed)
  bool succeeded = false;  // it ended by itself with status 0
  std::string exitText;    // "exit status N" or "signal N" when it did not succeed
  std::string output;      // its standard output
  std::string errors;      // its standard error
};

// Runs `arguments` (the program, found on PATH, and its arguments) directly, never through a shell, and
// waits for it. Standard input is the file descriptor `input`, or the null device when it is negative. The
// program gets our environment with the C locale, so that its answers can be read.
CommandResult runCommand(const std::vector<std::string>& arguments, int input = -1);

}  // namespace gorven
