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
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

namespace gorven::test {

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

// In a child process: becomes the program, started in `folder` with `arguments`.
[[noreturn]] inline void startProgram(const std::string& folder, const char* binary = GORVEN_BINARY,
                                      const std::vector<std::string>& arguments = {}) {
  if (chdir(folder.c_str()) != 0) _exit(126);
  std::vector<char*> argv{const_cast<char*>(binary)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(binary, argv.data());
  _exit(127);
}

struct ProgramResult {
  int exitStatus;
  std::string output;
  std::string errors;
};

// Runs the program in `folder` with `input` as its standard input, a file rather than a terminal, and
// `arguments` on its command line.
inline ProgramResult runWithInput(const std::string& folder, const std::string& input,
                                  const std::vector<std::string>& arguments = {}) {
  TempFolder inputFolder;
  inputFolder.write("input", input);
  int outputPipe[2], errorPipe[2];
  if (pipe(outputPipe) != 0 || pipe(errorPipe) != 0) std::abort();
  pid_t child = fork();
  if (child == 0) {
    dup2(open((inputFolder.path() + "input").c_str(), O_RDONLY), STDIN_FILENO);
    dup2(outputPipe[1], STDOUT_FILENO);
    dup2(errorPipe[1], STDERR_FILENO);
    startProgram(folder, GORVEN_BINARY, arguments);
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

// The program with pipes on its standard input, output and error, answered while it runs; the standard
// descriptors `closed` are closed instead.
class PipedRun {
 public:
  explicit PipedRun(const std::string& folder, const std::set<int>& closed = {}) {
    int input[2], output[2], errors[2];
    if (pipe(input) != 0 || pipe(output) != 0 || pipe(errors) != 0) std::abort();
    child_ = fork();
    if (child_ == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      dup2(errors[1], STDERR_FILENO);
      for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]}) close(fd);
      for (int fd : closed) close(fd);
      startProgram(folder);
    }
    close(input[0]);
    close(output[1]);
    close(errors[1]);
    input_ = input[1];
    output_ = output[0];
    errors_ = errors[0];
  }
  ~PipedRun() {
    for (int fd : {input_, output_, errors_}) {
      if (fd >= 0) close(fd);
    }
    if (exitStatus_ == kRunning) exitStatusOf(child_);
  }
  PipedRun(const PipedRun&) = delete;
  PipedRun& operator=(const PipedRun&) = delete;

  // Reads the transcript until `text` has appeared; false when it did not in time.
  bool waitFor(std::string_view text) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (output_text_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline ||
          readSome(output_, &output_text_, std::chrono::milliseconds(100)) == ReadOutcome::kEnd) {
        return false;
      }
    }
    return true;
  }

  void type(const std::string& lines) {
    if (write(input_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) std::abort();
  }

  // Stops reading the transcript: the program's next write of it finds no reader.
  void closeTranscript() {
    close(output_);
    output_ = -1;
  }

  // Ends the input, reads the rest and returns what the program did.
  pid_t pid() const { return child_; }

  ProgramResult end() {
    close(input_);
    input_ = -1;
    ProgramResult result{0, "", ""};
    if (output_ >= 0) readToEnd(output_, &output_text_);
    readToEnd(errors_, &result.errors);
    result.exitStatus = exitStatus_ = exitStatusOf(child_);
    result.output = output_text_;
    return result;
  }

 private:
  static constexpr int kRunning = -2;

  pid_t child_ = -1;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  int exitStatus_ = kRunning;
  std::string output_text_;
};

}  // namespace gorven::test
