#include "platform/printing/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include "platform/base/cleanup.h"
#include "platform/base/system_call.h"

extern char** environ;

namespace gorven {
namespace {

std::vector<std::string> childEnvironment() {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view variable = *entry;
    if (!variable.starts_with("LC_ALL=") && !variable.starts_with("LANG=") &&
        !variable.starts_with("LANGUAGE=")) {
      variables.emplace_back(variable);
    }
  }
  variables.emplace_back("LC_ALL=C");
  return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The error number of a failed exec that the child wrote into `fd`, the read end of a pipe that a
// successful exec closes; 0 when the exec succeeded.
int execError(int fd) {
  int error = 0;
  const ssize_t n = retryOnInterrupt([&] { return ::read(fd, &error, sizeof error); });
  return n == sizeof error ? error : 0;
}

std::string exitTextOf(int status) {
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

// One output of the program: the read end of its pipe, -1 once it has ended, and what is kept of it.
struct Answer {
  int fd;
  std::string* kept;
  size_t keptBytes;  // the most of it that is kept
};

// Reads what the open outputs have to give within `milliseconds` (0: only what is there now). True when
// anything came, an end included.
bool readAnswers(std::array<Answer, 2>& answers, int milliseconds) {
  std::array<pollfd, 2> waiting{};
  nfds_t count = 0;
  for (const Answer& answer : answers) {
    if (answer.fd >= 0) waiting[count++] = pollfd{answer.fd, POLLIN, 0};
  }
  const int ready = retryOnInterrupt([&] { return poll(waiting.data(), count, milliseconds); });
  if (ready <= 0) return false;
  bool came = false;
  std::array<char, 65536> chunk;
  for (Answer& answer : answers) {
    const auto polled = std::find_if(waiting.begin(), waiting.begin() + count,
                                     [&](const pollfd& p) { return answer.fd >= 0 && p.fd == answer.fd; });
    if (polled == waiting.begin() + count || polled->revents == 0) continue;
    const ssize_t n = retryOnInterrupt([&] { return ::read(answer.fd, chunk.data(), chunk.size()); });
    came = true;
    if (n <= 0) {
      ::close(answer.fd);
      answer.fd = -1;
      continue;
    }
    const size_t room = answer.keptBytes - std::min(answer.keptBytes, answer.kept->size());
    answer.kept->append(chunk.data(), std::min(room, static_cast<size_t>(n)));
  }
  return came;
}

bool hasEnded(pid_t child) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == child;
}

// Takes the program's outputs until it has ended and they hold nothing more, or the time is up; true when
// it ended in time. Output still coming from what it left running is not waited for.
bool awaitEnd(pid_t child, std::array<Answer, 2>& answers, std::chrono::milliseconds timeLimit) {
  constexpr int kSliceMilliseconds = 20;
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const bool ended = hasEnded(child);
    if (left.count() <= 0) return ended;
    const int slice = ended ? 0 : static_cast<int>(std::min<int64_t>(left.count(), kSliceMilliseconds));
    const bool came = readAnswers(answers, slice);
    if (ended && !came) return true;
  }
}

// Starts the program in a process group of its own, registered with the signal cleanup from before it
// exists; -1 when it cannot be started.
pid_t startChild(std::vector<char*>& argv, std::vector<char*>& envp, int input, int output, int errors,
                 int execReport) {
  HeldSignals held;
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    // A program killed outright (SIGKILL, which no cleanup sees) takes the child with it; a parent gone
    // before the request took hold is seen by the child's new parent.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    held.releaseInChild();
    setpgid(0, 0);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execvpe(argv[0], argv.data(), envp.data());
    const int error = errno;
    (void)!::write(execReport, &error, sizeof error);
    _exit(127);
  }
  if (child > 0) {
    // Both sides set the group, so that it is there before either goes on.
    setpgid(child, child);
    killOnAbnormalEnd(child);
  }
  return child;
}

}  // namespace

ChildProcessResult runChildProcess(const std::vector<std::string>& arguments, int input,
                                   std::chrono::milliseconds timeLimit, size_t keptBytes) {
  ChildProcessResult result;
  std::vector<std::string> argumentTexts = arguments;
  std::vector<std::string> environment = childEnvironment();
  std::vector<char*> argv = pointersTo(argumentTexts);
  std::vector<char*> envp = pointersTo(environment);
  // The outputs go to pipes read as they fill, so that a program that writes much to both never waits for
  // us to read the other one.
  int output[2] = {-1, -1};
  int errors[2] = {-1, -1};
  int execReport[2] = {-1, -1};
  const int nullDevice = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  const bool ready = nullDevice >= 0 && pipe2(output, O_CLOEXEC) == 0 && pipe2(errors, O_CLOEXEC) == 0 &&
                     pipe2(execReport, O_CLOEXEC) == 0;
  const pid_t child =
      ready ? startChild(argv, envp, input >= 0 ? input : nullDevice, output[1], errors[1], execReport[1])
            : -1;
  if (child < 0) result.startError = errno != 0 ? errno : EIO;
  for (int fd : {output[1], errors[1], execReport[1]}) {
    if (fd >= 0) ::close(fd);
  }
  if (child > 0) {
    result.startError = execError(execReport[0]);
    result.started = result.startError == 0;
    std::array<Answer, 2> answers = {Answer{output[0], &result.output, keptBytes},
                                     Answer{errors[0], &result.errors, keptBytes}};
    output[0] = errors[0] = -1;
    result.timedOut = !awaitEnd(child, answers, timeLimit);
    // Before the wait, while the ended program still holds its process id and with it its group's.
    kill(-child, SIGKILL);
    forgetProcessGroup(child);
    int status = 0;
    const pid_t waited = retryOnInterrupt([&] { return waitpid(child, &status, 0); });
    for (const Answer& answer : answers) {
      if (answer.fd >= 0) ::close(answer.fd);
    }
    result.succeeded = result.started && !result.timedOut && waited == child && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    if (!result.succeeded) result.exitText = exitTextOf(status);
  }
  for (int fd : {output[0], errors[0], nullDevice, execReport[0]}) {
    if (fd >= 0) ::close(fd);
  }
  return result;
}

}  // namespace gorven
