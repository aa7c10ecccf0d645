#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace gorven {

// A line that tells how far a long step has come, rewritten in place, as ninja's status line is: shown only
// on a terminal that can erase a line (not TERM=dumb), only once the work has run for half a second, at
// most ten times a second, and erased when the work ends. Elsewhere (a pipe, a file) it shows nothing.
class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;

  // Shows on `fd` when `wanted` and `fd` is such a terminal; the work starts now. `now` gives the time, and
  // due() asks it once every `callsPerClockRead` calls.
  ProgressLine(int fd, bool wanted, Clock::time_point (*now)() = Clock::now,
               uint32_t callsPerClockRead = 1024);
  // Erases the line.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Whether the line is to be shown anew: cheap enough for every step of the work.
  bool due() {
    if (!active_ || --callsLeft_ > 0) return false;
    callsLeft_ = callsPerClockRead_;
    return dueNow();
  }
  // Shows `text` in the line, in place of what it showed.
  void show(std::string_view text);
  // Erases the line if it shows something.
  void erase();

 private:
  bool dueNow();

  int fd_;
  bool active_;
  Clock::time_point (*now_)();
  uint32_t callsPerClockRead_;
  uint32_t callsLeft_;
  Clock::time_point nextShow_;
  bool shown_ = false;
};

// Whether `fd` is a terminal, on which a progress line would share the screen with what is written to `fd`.
bool isTerminal(int fd);

// Erases the progress line that shows, if one does. Safe to call from a signal handler: for the cleanup of
// a command that a signal ends.
void eraseProgressLine();

}  // namespace gorven
