#include "platform/printing/spooler_printer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/base/system_call.h"
#include "platform/printing/child_process.h"
#include "platform/printing/spooler_answers.h"

namespace gorven {
namespace {

std::string doesNotExist(std::string_view name) {
  return "Printer " + std::string(name) + " does not exist (lpstat -a lists the printers).";
}

// Runs the spooler's programs, each for at most `answerLimit`.
struct SpoolerPrograms {
  std::chrono::seconds answerLimit;

  ChildProcessResult run(const std::vector<std::string>& arguments, int input = -1) const {
    return runChildProcess(arguments, input, answerLimit);
  }
};

std::string secondsText(std::chrono::seconds limit) {
  return std::to_string(limit.count()) + (limit.count() == 1 ? " second" : " seconds");
}

// The fault of a spooler program that could not be run, that did not answer in time or that failed: its
// first line on standard error names the cause, with the program's name in front.
Status programFault(const std::string& program, const ChildProcessResult& run,
                    const SpoolerPrograms& programs) {
  if (run.timedOut) {
    return Status::DeviceFault(program + " did not answer in " + secondsText(programs.answerLimit) + ".");
  }
  if (!run.started) {
    if (run.startError == ENOENT) return Status::DeviceFault(program + " is not installed.");
    return Status::DeviceFault(program + " cannot be run: " + std::strerror(run.startError) + ".");
  }
  const std::string_view line = firstLineOf(run.errors);
  if (line.empty()) return Status::DeviceFault(program + " failed with " + run.exitText + ".");
  const std::string prefix = program + ": ";
  return Status::DeviceFault(line.starts_with(prefix) ? std::string(line) : prefix + std::string(line));
}

// The destination jobs go to: the one named, or else the default one, which `lpstat -d` finds as lp does
// (LPDEST, PRINTER, the user's and then the system's choice).
Status findDestination(const SpoolerPrograms& programs, const std::string& named, std::string* destination) {
  *destination = named;
  if (!named.empty()) return Status::OK();
  const ChildProcessResult run = programs.run({"lpstat", "-d"});
  if (!run.succeeded) return programFault("lpstat", run, programs);
  *destination = defaultDestinationIn(run.output);
  // The name comes from LPDEST, PRINTER or the spooler's settings, none of which the program checked: it
  // must be a destination's name before it goes on a command line, where "-x" would be an option.
  if (!destination->empty() && !isDestinationName(*destination)) {
    return Status::DeviceFault("The default printer is " + *destination +
                               ", which is not a printer's name (lpstat -a lists the printers).");
  }
  if (!destination->empty()) return Status::OK();
  const std::string missing = missingDestinationIn(run.output + run.errors);
  if (!missing.empty()) return Status::DeviceFault(doesNotExist(missing));
  return Status::DeviceFault("No default printer: choose one with lpoptions -d NAME (lpstat -a lists them).");
}

Status checkAccepting(const SpoolerPrograms& programs, std::string_view destination) {
  const std::string queue(queueOf(destination));
  const ChildProcessResult run = programs.run({"lpstat", "-a", queue});
  if (!run.timedOut && run.started && acceptsRequests(run.output, queue)) return Status::OK();
  if (!run.timedOut && run.started && isUnknownDestination(run.errors)) {
    return Status::DeviceFault(doesNotExist(queue));
  }
  if (!run.succeeded) return programFault("lpstat", run, programs);
  return Status::DeviceFault("Printer " + queue + " is not accepting jobs.");
}

// Whether jobs go raw: as asked, or, to follow the destination, when it is a raw queue.
Status findRawMode(const SpoolerPrograms& programs, PrinterMode mode, const std::string& destination,
                   bool* raw) {
  *raw = mode == PrinterMode::kRaw;
  if (mode != PrinterMode::kFollowDestination) return Status::OK();
  const ChildProcessResult run = programs.run({"lpoptions", "-p", destination});
  if (!run.succeeded) return programFault("lpoptions", run, programs);
  *raw = makeAndModelIn(run.output) == kRawQueueMakeAndModel;
  return Status::OK();
}

// A text job is a PDF. Where a queue turns PDF into PostScript (a PostScript printer, cups-pdf), CUPS's
// filters by default redraw it with Ghostscript, which turns its text into outlines that cannot be
// searched; poppler's pdftops keeps the text.
const std::vector<std::string> kTextJobOptions = {"document-format=application/pdf",
                                                  "pdftops-renderer=pdftops"};

// Hands `job`, its pieces one after the other, to lp as standard input, with its title when it has one: the
// old printer's bytes as a raw job, or a text job's PDF.
Status submit(const SpoolerPrograms& programs, const std::string& destination, bool raw,
              const std::string& title, const std::vector<std::string_view>& job) {
  std::vector<std::string> arguments = {"lp", "-d", destination};
  if (!title.empty()) arguments.insert(arguments.end(), {"-t", title});
  for (const std::string& option : raw ? std::vector<std::string>{"raw"} : kTextJobOptions) {
    arguments.insert(arguments.end(), {"-o", option});
  }
  const int input = memfd_create("gorven-print-job", MFD_CLOEXEC);
  bool held = input >= 0;
  for (std::string_view piece : job)
    held = held && writeAll(input, piece.data(), piece.size()) == piece.size();
  if (!held || lseek(input, 0, SEEK_SET) != 0) {
    const int error = errno;
    if (input >= 0) ::close(input);
    return Status::DeviceFault(std::string("The print job cannot be held: ") + std::strerror(error) + ".");
  }
  const ChildProcessResult run = programs.run(arguments, input);
  ::close(input);
  return run.succeeded ? Status::OK() : programFault("lp", run, programs);
}

class SpoolerPrinter : public Printer {
 public:
  SpoolerPrinter(SpoolerSettings settings, const Typesetter& typesetter, std::chrono::seconds answerLimit)
      : settings_(std::move(settings)), typesetter_(typesetter), programs_{answerLimit} {}

  // Finds the destination, checks that it accepts jobs and chooses the job's mode, each time anew, so that
  // a retry sees what the user has changed.
  Status checkReady() override {
    destination_.clear();
    std::string destination;
    Status status = findDestination(programs_, settings_.destination, &destination);
    if (status.ok()) status = checkAccepting(programs_, destination);
    if (status.ok()) status = findRawMode(programs_, settings_.mode, destination, &raw_);
    if (status.ok()) destination_ = destination;
    return status;
  }

  void titleJob(std::string_view title) override { title_ = title; }

  // The mode is known only once the destination is, so the job keeps its printer lines and, apart, its
  // control sequences with the place of each among them: a text job is the lines alone, a raw job the lines
  // with the control sequences in their places.
  Status write(std::string_view bytes) override {
    lines_ += bytes;
    return Status::OK();
  }

  Status writeControl(std::string_view bytes) override {
    if (!bytes.empty()) controls_.push_back(Control{lines_.size(), std::string(bytes)});
    return Status::OK();
  }

  Status endJob() override {
    if (lines_.empty() && controls_.empty()) {
      title_.clear();
      return Status::OK();
    }
    if (destination_.empty()) {
      if (Status status = checkReady(); !status.ok()) return status;
    }
    if (raw_ || !lines_.empty()) {
      std::vector<std::string_view> job;
      if (raw_) {
        job = rawJob();
      } else {
        if (Status status = typesetOnce(); !status.ok()) return status;
        job = {pdf_};
      }
      if (Status status = submit(programs_, destination_, raw_, title_, job); !status.ok()) return status;
    }
    title_.clear();
    lines_.clear();
    controls_.clear();
    pdf_.clear();
    destination_.clear();
    return Status::OK();
  }

 private:
  // A control sequence and where it goes: before the printer line byte `at`.
  struct Control {
    size_t at;
    std::string bytes;
  };

  // Every byte of the job in the order written, in pieces.
  std::vector<std::string_view> rawJob() const {
    const std::string_view lines = lines_;
    std::vector<std::string_view> pieces;
    size_t from = 0;
    for (const Control& control : controls_) {
      pieces.push_back(lines.substr(from, control.at - from));
      pieces.push_back(control.bytes);
      from = control.at;
    }
    pieces.push_back(lines.substr(from));
    return pieces;
  }

  // The text job's PDF, made once for all the submissions a retry makes.
  Status typesetOnce() {
    if (!pdf_.empty()) return Status::OK();
    return typesetter_.typeset(lines_, title_, &pdf_);
  }

  SpoolerSettings settings_;
  const Typesetter& typesetter_;
  SpoolerPrograms programs_;
  std::string destination_;  // empty until checkReady() has found one that accepts jobs
  bool raw_ = false;
  std::string title_;
  std::string lines_;
  std::vector<Control> controls_;
  std::string pdf_;
};

}  // namespace

std::optional<PrinterMode> printerModeOfText(std::string_view text) {
  if (text == "raw") return PrinterMode::kRaw;
  if (text == "text") return PrinterMode::kText;
  return std::nullopt;
}

bool isDestinationName(std::string_view name) {
  constexpr size_t kLongestPart = 127;
  const auto isPart = [](std::string_view part) {
    return !part.empty() && part.size() <= kLongestPart && std::none_of(part.begin(), part.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte <= ' ' || byte == 127 || std::string_view("/\\#?'\"").find(c) != std::string_view::npos;
    });
  };
  const size_t slash = name.find('/');
  const std::string_view queue = name.substr(0, slash);
  return !name.starts_with('-') && isPart(queue) &&
         (slash == std::string_view::npos || isPart(name.substr(slash + 1)));
}

std::unique_ptr<Printer> makeSpoolerPrinter(SpoolerSettings settings, const Typesetter& typesetter,
                                            std::chrono::seconds answerLimit) {
  return std::make_unique<SpoolerPrinter>(std::move(settings), typesetter, answerLimit);
}

}  // namespace gorven
