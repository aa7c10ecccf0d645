#include "platform/terminal/progress_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace gorven::test {
namespace {

using namespace std::chrono_literals;

// The time the line sees: the test moves it on.
ProgressLine::Clock::time_point fakeTime;
ProgressLine::Clock::time_point fakeNow() { return fakeTime; }

// Reads what has reached the other side of a descriptor pair so far.
std::string takeBytes(int fd) {
  std::string bytes;
  char chunk[256];
  for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) bytes.append(chunk, static_cast<size_t>(n));
  return bytes;
}

// A pseudo terminal whose far side the test reads, and TERM set to a terminal that erases lines.
class ProgressLineTest : public ::testing::Test {
 protected:
  ProgressLineTest() {
    if (const char* type = std::getenv("TERM")) keptType_ = type;
    setenv("TERM", "xterm", 1);
    if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) std::abort();
    termios modes{};
    tcgetattr(terminal, &modes);
    cfmakeraw(&modes);
    tcsetattr(terminal, TCSANOW, &modes);
    fcntl(controller, F_SETFL, O_NONBLOCK);
    fakeTime = ProgressLine::Clock::time_point{};
  }
  ~ProgressLineTest() override {
    close(controller);
    close(terminal);
    keptType_.empty() ? unsetenv("TERM") : setenv("TERM", keptType_.c_str(), 1);
  }

  // Shows "N" at each step that is due, the time moving on by `step` each time.
  static void run(ProgressLine& line, int steps, std::chrono::milliseconds step) {
    for (int i = 1; i <= steps; ++i) {
      fakeTime += step;
      if (line.due()) line.show(std::to_string(i));
    }
  }

  int controller = -1;
  int terminal = -1;

 private:
  std::string keptType_;
};

TEST_F(ProgressLineTest, ShowsAfterHalfASecondAtMostTenTimesASecondAndIsErasedAtTheEnd) {
  {
    ProgressLine line(terminal, true, fakeNow, 1);
    run(line, 10, 40ms);  // 0.4 s: nothing yet
    EXPECT_EQ(takeBytes(controller), "");
    run(line, 10, 40ms);  // from 0.52 s on, every 0.12 s
    EXPECT_EQ(takeBytes(controller), "\r3\x1b[K\r6\x1b[K\r9\x1b[K");
  }
  EXPECT_EQ(takeBytes(controller), "\r\x1b[K");
}

TEST_F(ProgressLineTest, AsksTheClockOnlyOnceEverySoManyCalls) {
  ProgressLine line(terminal, true, fakeNow, 4);
  fakeTime += 1s;
  EXPECT_FALSE(line.due());
  EXPECT_FALSE(line.due());
  EXPECT_FALSE(line.due());
  EXPECT_TRUE(line.due());
}

TEST_F(ProgressLineTest, ShowsNothingWhenNotWantedOnADumbTerminalOrInAPipe) {
  int pipeEnds[2];
  ASSERT_EQ(pipe2(pipeEnds, O_NONBLOCK), 0);
  {
    ProgressLine unwanted(terminal, false, fakeNow, 1);
    run(unwanted, 20, 100ms);
    ProgressLine inPipe(pipeEnds[1], true, fakeNow, 1);
    run(inPipe, 20, 100ms);
    setenv("TERM", "dumb", 1);
    ProgressLine dumb(terminal, true, fakeNow, 1);
    run(dumb, 20, 100ms);
  }
  EXPECT_EQ(takeBytes(controller), "");
  EXPECT_EQ(takeBytes(pipeEnds[0]), "");
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

TEST_F(ProgressLineTest, ASignalsCleanupErasesTheLineThatShows) {
  ProgressLine line(terminal, true, fakeNow, 1);
  eraseProgressLine();  // none shows yet
  run(line, 6, 100ms);
  EXPECT_EQ(takeBytes(controller), "\r5\x1b[K\r6\x1b[K");
  eraseProgressLine();
  EXPECT_EQ(takeBytes(controller), "\r\x1b[K");
}

}  // namespace
}  // namespace gorven::test
