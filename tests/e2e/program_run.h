#pragma once

// Runs the built program as a user would, with a file as its input (script mode); emulated_terminal.h runs it
// on a pseudo terminal.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

namespace gorven::testing {

// Long enough for a sanitized build on a busy machine; only a hung program waits this long.
inline constexpr std::chrono::seconds kPatience{30};

// A working folder holding a copy of the sample database as "sample".
class RunFolder {
 public:
  RunFolder() { std::filesystem::copy(GORVEN_SAMPLE_DIR, folder_.path() + "sample"); }
  const std::string& path() const { return folder_.path(); }
  std::vector<std::string> listing() const { return folder_.listing(); }

 private:
  TempFolder folder_;
};

// The exit status of a program, 128 + n after signal n; -1 when it did not end in time (it is killed).
inline int exitStatusOf(pid_t child) {
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    usleep(10000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

enum class ReadOutcome { kData, kNothingYet, kEnd };

// Appends what `fd` has to offer within `timeout`.
inline ReadOutcome readSome(int fd, std::string* out, std::chrono::milliseconds timeout) {
  pollfd waiting{fd, POLLIN, 0};
  int ready = poll(&waiting, 1, static_cast<int>(timeout.count()));
  if (ready == 0) return ReadOutcome::kNothingYet;
  char chunk[4096];
  ssize_t n = ready < 0 ? -1 : read(fd, chunk, sizeof chunk);
  if (n <= 0) return ReadOutcome::kEnd;
  out->append(chunk, static_cast<size_t>(n));
  return ReadOutcome::kData;
}

// Reads `fd` to its end, or until the patience runs out.
inline void readToEnd(int fd, std::string* out) {
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline &&
         readSome(fd, out, std::chrono::milliseconds(100)) != ReadOutcome::kEnd) {
  }
}

[[noreturn]] inline void startProgram(const std::string& folder, const char* binary = GORVEN_BINARY) {
  if (chdir(folder.c_str()) != 0) _exit(126);
  execl(binary, binary, static_cast<char*>(nullptr));
  _exit(127);
}

struct ProgramResult {
  int exitStatus;
  std::string output;
  std::string errors;
};

// Runs the program in `folder` with `input` as its standard input, a file rather than a terminal.
inline ProgramResult runWithInput(const std::string& folder, const std::string& input) {
  TempFolder inputFolder;
  inputFolder.write("input", input);
  int outputPipe[2], errorPipe[2];
  if (pipe(outputPipe) != 0 || pipe(errorPipe) != 0) std::abort();
  pid_t child = fork();
  if (child == 0) {
    dup2(open((inputFolder.path() + "input").c_str(), O_RDONLY), STDIN_FILENO);
    dup2(outputPipe[1], STDOUT_FILENO);
    dup2(errorPipe[1], STDERR_FILENO);
    startProgram(folder);
  }
  close(outputPipe[1]);
  close(errorPipe[1]);
  ProgramResult result{0, "", ""};
  readToEnd(outputPipe[0], &result.output);
  readToEnd(errorPipe[0], &result.errors);
  close(outputPipe[0]);
  close(errorPipe[0]);
  result.exitStatus = exitStatusOf(child);
  return result;
}

}  // namespace gorven::testing
