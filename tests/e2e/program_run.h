#pragma once

// Runs the built program as a user would: with a file as its input (script mode) or on a pseudo terminal.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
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
inline constexpr auto kPatience = std::chrono::seconds(30);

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

[[noreturn]] inline void startProgram(const std::string& folder) {
  if (chdir(folder.c_str()) != 0) _exit(126);
  execl(GORVEN_BINARY, GORVEN_BINARY, static_cast<char*>(nullptr));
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

// The program on a pseudo terminal of the given size, as an xterm. Its output (escape sequences
// included, line ends as CR LF) collects in output().
class TerminalSession {
 public:
  TerminalSession(const std::string& folder, unsigned short rows, unsigned short columns) {
    winsize size{rows, columns, 0, 0};
    child_ = forkpty(&terminal_, nullptr, nullptr, &size);
    if (child_ == 0) {
      setenv("TERM", "xterm", 1);
      unsetenv("LINES");
      unsetenv("COLUMNS");
      startProgram(folder);
    }
  }
  ~TerminalSession() {
    if (!ended_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    close(terminal_);
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Reads output until `text` has appeared; false when it did not in time.
  bool waitFor(std::string_view text) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (output_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline ||
          readSome(terminal_, &output_, std::chrono::milliseconds(100)) == ReadOutcome::kEnd) {
        return false;
      }
    }
    return true;
  }

  void type(std::string_view keys) {
    if (write(terminal_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) std::abort();
  }

  void signal(int signalNumber) { kill(child_, signalNumber); }

  // Reads the rest of the output and returns the exit status.
  int end() {
    readToEnd(terminal_, &output_);
    ended_ = true;
    return exitStatusOf(child_);
  }

  const std::string& output() const { return output_; }
  int terminal() const { return terminal_; }

 private:
  pid_t child_ = -1;
  int terminal_ = -1;
  bool ended_ = false;
  std::string output_;
};

}  // namespace gorven::testing
