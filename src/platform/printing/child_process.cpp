#include "platform/printing/child_process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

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

// Everything in `fd` from its start.
std::string readFromStart(int fd) {
  std::string bytes;
  if (lseek(fd, 0, SEEK_SET) != 0) return bytes;
  char chunk[4096];
  for (;;) {
    const ssize_t n = retryOnInterrupt([&] { return ::read(fd, chunk, sizeof chunk); });
    if (n <= 0) return bytes;
    bytes.append(chunk, static_cast<size_t>(n));
  }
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

}  // namespace

CommandResult runCommand(const std::vector<std::string>& arguments, int input) {
  CommandResult result;
  std::vector<std::string> argumentTexts = arguments;
  std::vector<std::string> environment = childEnvironment();
  std::vector<char*> argv = pointersTo(argumentTexts);
  std::vector<char*> envp = pointersTo(environment);
  // The answers go to memory files rather than pipes, so that a program that writes much to both never
  // waits for us to read the other one.
  const int output = memfd_create("gorven-output", MFD_CLOEXEC);
  const int errors = memfd_create("gorven-errors", MFD_CLOEXEC);
  const int nullDevice = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  int execReport[2] = {-1, -1};
  const bool ready = output >= 0 && errors >= 0 && nullDevice >= 0 && pipe2(execReport, O_CLOEXEC) == 0;
  const pid_t child = ready ? fork() : -1;
  if (child < 0) result.startError = errno != 0 ? errno : EIO;
  if (child == 0) {
    dup2(input >= 0 ? input : nullDevice, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execvpe(argv[0], argv.data(), envp.data());
    const int error = errno;
    (void)!::write(execReport[1], &error, sizeof error);
    _exit(127);
  }
  if (execReport[1] >= 0) ::close(execReport[1]);
  if (child > 0) {
    result.startError = execError(execReport[0]);
    result.started = result.startError == 0;
    int status = 0;
    const pid_t waited = retryOnInterrupt([&] { return waitpid(child, &status, 0); });
    result.succeeded = result.started && waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!result.succeeded) result.exitText = exitTextOf(status);
    result.output = readFromStart(output);
    result.errors = readFromStart(errors);
  }
  for (int fd : {output, errors, nullDevice, execReport[0]}) {
    if (fd >= 0) ::close(fd);
  }
  return result;
}

}  // namespace gorven
