/*
 * Gathers a print job in memory and hands it to the spooler by running its command-line programs.
 * write only appends to one string; endJob copies that string to an in-memory file, which becomes
 * the standard input of lp. checkReady asks lpstat for the default destination, then whether it
 * accepts jobs, and leaves the gathered job alone. Both wait for the programs they run to end.
 */
#include "platform/spooler_printer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace gorven {
namespace {

// The environment of the spooler's programs: ours, with the C locale so that their answers can be read.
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

// The pointers lead into the strings of `texts`, which must outlive them and stay unchanged; exec
// finds the end of the list by the closing null.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void readAll(int fd, std::string* output) {
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    if (output != nullptr) output->append(chunk, static_cast<size_t>(n));
  }
}

// Runs `arguments` directly (never through a shell) with `input` as standard input (the null device when
// negative). Collects standard output into `output` when it is given, discards it otherwise; standard
// error is discarded. True when the program ran and ended with status 0.
bool runProgram(std::vector<std::string> arguments, int input, std::string* output) {
  std::vector<std::string> environment = childEnvironment();
  std::vector<char*> argv = pointersTo(arguments);
  std::vector<char*> envp = pointersTo(environment);
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    return false;
  }
  if (child == 0) {
    int nullDevice = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    // dup2 clears close-on-exec on its copies, so they survive into the program while the
    // originals close at exec.
    dup2(input >= 0 ? input : nullDevice, STDIN_FILENO);
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(nullDevice, STDERR_FILENO);
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only when exec fails: status 127 makes the parent return false, and _exit skips the
    // exit handlers and buffered output inherited from the parent.
    _exit(127);
  }
  ::close(pipeEnds[1]);
  // The parent's own write end must be closed by now, or read would never report the end. Reading
  // comes before waitpid because a child facing a full pipe could not finish.
  readAll(pipeEnds[0], output);
  ::close(pipeEnds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The name in "system default destination: NAME", without a "/instance"; empty when there is none.
std::string defaultDestination() {
  std::string answer;
  if (!runProgram({"lpstat", "-d"}, -1, &answer)) return "";
  std::string_view marker = "destination: ";
  size_t start = answer.find(marker);
  if (start == std::string::npos) return "";
  start += marker.size();
  // In "system default destination: lab/duplex" start is 15 + 13 = 28 and end is 31, which gives
  // "lab".
  size_t end = answer.find_first_of("/ \t\r\n", start);
  return answer.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool acceptsJobs(const std::string& destination) {
  std::string answer;
  if (!runProgram({"lpstat", "-a", destination}, -1, &answer)) return false;
  // The added newlines tie the name to the start of a line: "lab" does not match "oldlab accepting
  // requests".
  return ("\n" + answer).find("\n" + destination + " accepting requests") != std::string::npos;
}

Status printerFault(const std::string& reason) { return Status::DeviceFault("printer: " + reason); }

class SpoolerPrinter : public Printer {
 public:
  Status checkReady() override {
    std::string destination = defaultDestination();
    if (destination.empty()) return printerFault("no default destination");
    if (!acceptsJobs(destination)) return printerFault(destination + " does not accept jobs");
    return Status::OK();
  }

  Status write(std::string_view bytes) override {
    job_ += bytes;
    return Status::OK();
  }

  Status endJob() override {
    if (job_.empty()) return Status::OK();
    int input = memfd_create("gorven-print-job", MFD_CLOEXEC);
    if (input < 0) return printerFault("cannot hold the job");
    // Writing leaves the file offset at the end and the child shares it, so without the rewind lp
    // would read nothing.
    bool submitted = writeAll(input, job_) && lseek(input, 0, SEEK_SET) == 0 &&
                     runProgram({"lp", "-o", "raw"}, input, nullptr);
    ::close(input);
    if (!submitted) return printerFault("the job was not accepted");
    // A failed submission returns earlier and keeps the bytes, so the next endJob sends them again
    // with whatever was written since.
    job_.clear();
    return Status::OK();
  }

 private:
  static bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }

  std::string job_;
};

}  // namespace

std::unique_ptr<Printer> makeSpoolerPrinter() { return std::make_unique<SpoolerPrinter>(); }

}  // namespace gorven
