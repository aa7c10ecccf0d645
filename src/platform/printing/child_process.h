#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace gorven {

// How a program run by runChildProcess ended.
struct ChildProcessResult {
  bool started = false;    // false: the program could not be executed
  int startError = 0;      // why not: the error number (ENOENT when it is not installed)
  bool succeeded = false;  // it ended by itself with status 0
  bool timedOut = false;   // it had not ended within the time limit, and was killed
  std::string exitText;    // "exit status N" or "signal N" when it did not succeed
  std::string output;      // the start of its standard output
  std::string errors;      // the start of its standard error
};

// The most of each of a spooler program's outputs that is kept; the rest is read and dropped, so that a
// program that writes without end neither waits for us nor fills our memory.
inline constexpr size_t kKeptOutputBytes = size_t{16} * 1024;

// Runs `arguments` (the program, found on PATH, and its arguments) directly, never through a shell, and
// waits for it, for `timeLimit` at most, keeping the first `keptBytes` of each output. Standard input is the
// file descriptor `input`, or the null device when it is negative. The program gets our environment with the
// C locale, so that its answers can be read. It runs in a process group of its own, which is killed when the
// time is up, when it has ended (anything it started and left behind goes with it), and when a signal ends
// this program: nothing it started outlives the call.
ChildProcessResult runChildProcess(const std::vector<std::string>& arguments, int input = -1,
                                   std::chrono::milliseconds timeLimit = std::chrono::seconds(30),
                                   size_t keptBytes = kKeptOutputBytes);

}  // namespace gorven
