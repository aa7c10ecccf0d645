/*
 * Runs a program as a child process and reads back what the kernel counted for it. runProgram
 * notes the time, forks, redirects the child's streams and passes child and start time to
 * waitForProcess, which blocks until the exit. processorSeconds instead samples a process through
 * /proc without waiting, so it has to be called before that process is reaped.
 */
#include "bench/process_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bench/work_folder.h"
#include "tests/e2e/program_run.h"

namespace gorven::bench {

std::string programToTime() {
  const char* other = std::getenv("GORVEN_BENCH_BINARY");
  return other != nullptr ? other : GORVEN_BINARY;
}

std::string programToTime(int argc, char** argv) {
  return argumentValue(argc, argv, "--program=").value_or(programToTime());
}

ProcessRun runProgram(const std::string& program, const std::string& folder,
                      const std::vector<std::string>& arguments, const std::string& input,
                      const std::string& output) {
  // Taken before the fork, so the measured time includes creating the process.
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const std::string outputPath = output.empty() ? "/dev/null" : folder + output;
    const int in = input.empty() ? STDIN_FILENO : open((folder + input).c_str(), O_RDONLY);
    const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int nothing = open("/dev/null", O_WRONLY);
    // _exit skips the exit handlers and stream buffers inherited from the benchmark; the nonzero
    // status makes waitForProcess throw in the parent.
    if (in < 0 || out < 0 || nothing < 0) _exit(125);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    test::startProgram(folder, program.c_str(), arguments);
  }
  return waitForProcess(child, start);
}

ProcessRun waitForProcess(pid_t child, Clock::time_point start) {
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the program did not end normally");
  }
  // Linux gives ru_maxrss in kB, so 51200 becomes 50 MB.
  return {secondsSince(start), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double processorSeconds(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th of them.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i >= 12) ticks += std::stod(field);
  }
  // The counts are in clock ticks: at 100 ticks a second, 250 ticks are 2.5 s.
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace gorven::bench
