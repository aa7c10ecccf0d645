#include "platform/terminal/progress_line.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/system_call.h"

namespace gorven {
namespace {

constexpr std::chrono::milliseconds kFirstShow{500};
constexpr std::chrono::milliseconds kBetweenShows{100};
// A carriage return goes back to the line's start, ESC [ K erases to its end.
constexpr std::string_view kErase = "\r\x1b[K";

// The descriptor of the line that shows, -1 while none does; read by eraseProgressLine in a signal handler.
volatile std::sig_atomic_t shownOn = -1;

bool erasesLines(int fd) {
  const char* type = std::getenv("TERM");
  return isTerminal(fd) && type != nullptr && *type != '\0' && std::strcmp(type, "dumb") != 0;
}

}  // namespace

bool isTerminal(int fd) { return isatty(fd) == 1; }

ProgressLine::ProgressLine(int fd, bool wanted, Clock::time_point (*now)(), uint32_t callsPerClockRead)
    : fd_(fd),
      active_(wanted && erasesLines(fd)),
      now_(now),
      callsPerClockRead_(callsPerClockRead),
      callsLeft_(callsPerClockRead),
      nextShow_(now() + kFirstShow) {}

ProgressLine::~ProgressLine() { erase(); }

bool ProgressLine::dueNow() {
  const Clock::time_point time = now_();
  if (time < nextShow_) return false;
  nextShow_ = time + kBetweenShows;
  return true;
}

void ProgressLine::show(std::string_view text) {
  if (!active_) return;
  const std::string line = "\r" + std::string(text) + "\x1b[K";
  shownOn = fd_;
  shown_ = true;
  writeAll(fd_, line.data(), line.size());
}

void ProgressLine::erase() {
  if (!shown_) return;
  shown_ = false;
  shownOn = -1;
  writeAll(fd_, kErase.data(), kErase.size());
}

void eraseProgressLine() {
  const int fd = shownOn;
  if (fd < 0) return;
  shownOn = -1;
  // write(2) rather than writeAll: one short write of a few bytes to a terminal.
  [[maybe_unused]] const ssize_t written = write(fd, kErase.data(), kErase.size());
}

}  // namespace gorven
