/*
 * Runs a program on a pseudo terminal and keeps its output in two forms: the raw bytes in output_
 * and the screen that libvterm makes of them. Output is read in pump alone; drain, waitUntil,
 * paste, resize and end reach it from there. The functions that look at cells see just what has
 * been pumped so far, so a test first waits for a state and then looks. end collects the program's
 * status, after which the screen can still be read.
 */
#include "tests/e2e/emulated_terminal.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/base/cp437.h"
#include "tests/e2e/program_run.h"

namespace gorven::test {
namespace {

// Answers the program's queries (cursor position reports and the like) as a real terminal would.
void writeBack(const char* bytes, size_t length, void* user) {
  // `user` is the address of terminal_, given to libvterm in the constructor. It stays valid
  // because the object cannot be copied.
  const int terminal = *static_cast<int*>(user);
  while (length > 0) {
    const ssize_t written = write(terminal, bytes, length);
    // An answer that cannot be delivered is dropped, as the program may have ended already.
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<size_t>(written);
  }
}

// The cell at 1-based `row` and `column`.
VTermScreenCell cellOf(const VTermScreen* screen, int row, int column) {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen, VTermPos{row - 1, column - 1}, &cell);
  return cell;
}

bool isIndexed(const VTermColor& colour, int index) {
  // The kind is tested first, because `indexed` has a meaning only for an indexed colour.
  return VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx == index;
}

}  // namespace

EmulatedTerminal::EmulatedTerminal(const std::string& folder, int rows, int columns, const std::string& type,
                                   const std::string& binary, const std::vector<std::string>& arguments)
    : rows_(rows), columns_(columns) {
  winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  // forkpty returns in both processes. The environment is changed in the child's branch, so the
  // test's own stays as it is.
  child_ = forkpty(&terminal_, nullptr, nullptr, &size);
  if (child_ < 0) std::abort();
  if (child_ == 0) {
    setenv("TERM", type.c_str(), 1);
    // Curses prefers these two variables to the terminal's real size, so values inherited from the
    // tester's shell would give the program a wrong screen.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    startProgram(folder, binary.c_str(), arguments);
  }
  vterm_ = vterm_new(rows, columns);
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, writeBack, &terminal_);
  screen_ = vterm_obtain_screen(vterm_);
  // libvterm keeps a separate alternate screen only when asked to. Full-screen programs switch to
  // it and expect the earlier screen back when they leave.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

EmulatedTerminal::~EmulatedTerminal() {
  // After end() the process has been collected and its number may belong to another one, so it
  // must not be signalled again.
  if (!ended_) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  close(terminal_);
  vterm_free(vterm_);
}

void EmulatedTerminal::drain() {
  pollfd waiting{terminal_, POLLIN, 0};
  // The result of pump matters here: poll goes on reporting a closed terminal as ready, and the
  // loop would not stop without it.
  while (poll(&waiting, 1, 0) > 0 && pump(0)) {
  }
}

bool EmulatedTerminal::pump(int milliseconds) {
  if (outputEnded_) return false;
  pollfd waiting{terminal_, POLLIN, 0};
  const int ready = poll(&waiting, 1, milliseconds);
  // Silence is not the end of the output, so the caller may try again.
  if (ready == 0) return true;
  char chunk[16384];
  const ssize_t n = ready < 0 ? -1 : read(terminal_, chunk, sizeof chunk);
  // On Linux a read fails with EIO once the program's side is closed, so an error counts as the
  // end just as 0 bytes do. outputEnded_ makes this final for later calls.
  if (n <= 0) {
    outputEnded_ = true;
    return false;
  }
  output_.append(chunk, static_cast<size_t>(n));
  vterm_input_write(vterm_, chunk, static_cast<size_t>(n));
  return true;
}

bool EmulatedTerminal::waitUntil(const std::function<bool(const EmulatedTerminal&)>& holds,
                                 std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!holds(*this)) {
    // The short wait lets the deadline be looked at even while the program writes nothing.
    if (std::chrono::steady_clock::now() > deadline || !pump(20)) return holds(*this);
    // Takes what else is waiting, so that `holds` judges the screen after a burst of output rather
    // than after one chunk of it.
    drain();
  }
  return true;
}

bool EmulatedTerminal::waitForText(std::string_view text) {
  return waitUntil([text](const EmulatedTerminal& terminal) {
    // Rows are searched one by one, so a text that wraps onto the next row is not found.
    for (int row = 1; row <= terminal.rows(); ++row) {
      if (terminal.rowText(row).find(text) != std::string::npos) return true;
    }
    return false;
  });
}

bool EmulatedTerminal::waitForRow(int row, std::string_view text) {
  return waitUntil([row, text](const EmulatedTerminal& terminal) {
    return terminal.rowText(row).find(text) != std::string::npos;
  });
}

std::string EmulatedTerminal::rowText(int row) const {
  std::string text;
  // The length in bytes up to the end of the last cell that is not blank. Bytes and columns
  // differ, since a character may take several bytes in UTF-8.
  size_t kept = 0;
  for (int column = 1; column <= columns_; ++column) {
    const VTermScreenCell cell = cellOf(screen_, row, column);
    if (cell.chars[0] == 0 || cell.chars[0] == ' ') {
      text += ' ';
      continue;
    }
    // A cell may hold a base character followed by combining marks; a zero ends them unless the
    // cell is full.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
      appendUtf8(text, static_cast<char32_t>(cell.chars[i]));
    kept = text.size();
  }
  text.resize(kept);
  return text;
}

std::string EmulatedTerminal::screenText() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= rows_; ++row) rows.push_back(rowText(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

char EmulatedTerminal::shadeAt(int row, int column) const {
  const VTermScreenCell cell = cellOf(screen_, row, column);
  const bool blackBackground = VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) || isIndexed(cell.bg, 0);
  if (cell.attrs.reverse || !blackBackground) return '?';
  const bool grey = VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || isIndexed(cell.fg, 7);
  // Colour 15 gives 'F' with or without bold, colour 7 only with it. Bold in another colour, such
  // as 2, falls through to '?'.
  if (isIndexed(cell.fg, 15) || (grey && cell.attrs.bold)) return 'F';
  return grey ? '7' : '?';
}

std::string EmulatedTerminal::rowShades(int row) const {
  std::string shades;
  size_t kept = 0;
  for (int column = 1; column <= columns_; ++column) {
    const VTermScreenCell cell = cellOf(screen_, row, column);
    shades += shadeAt(row, column);
    const bool blank = cell.chars[0] == 0 || cell.chars[0] == ' ';
    if (!blank || shades.back() != '7') kept = shades.size();
  }
  shades.resize(kept);
  return shades;
}

bool EmulatedTerminal::isColour15(int row, int column) const {
  const VTermScreenCell cell = cellOf(screen_, row, column);
  return isIndexed(cell.fg, 15);
}

bool EmulatedTerminal::isReverse(int row, int column) const {
  const VTermScreenCell cell = cellOf(screen_, row, column);
  return cell.attrs.reverse;
}

// libvterm 0.1.4 takes only the first mode of a sequence that sets several, as curses sends them
// (ESC [ ? 1006 ; 1000 h), so the output is read for the last sequence that sets or resets mode 1000.
bool EmulatedTerminal::reportsMouse() const {
  bool reports = false;
  for (size_t start = output_.find("\x1b[?"); start != std::string::npos;
       start = output_.find("\x1b[?", start + 1)) {
    const size_t end = output_.find_first_not_of("0123456789;", start + 3);
    // Skips a sequence cut off at the end of the output and those that end in something other than
    // set (h) or reset (l).
    if (end == std::string::npos || (output_[end] != 'h' && output_[end] != 'l')) continue;
    // The added semicolons make the search match whole numbers: "1006;1000" becomes ";1006;1000;"
    // and is found, while "10001" would not be.
    const std::string modes = ";" + output_.substr(start + 3, end - start - 3) + ";";
    if (modes.find(";1000;") != std::string::npos) reports = output_[end] == 'h';
  }
  return reports;
}

EmulatedTerminal::Position EmulatedTerminal::cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return Position{position.row + 1, position.col + 1};
}

void EmulatedTerminal::type(std::string_view keys) {
  // Keys are expected to fit in one write; longer input belongs in paste.
  if (write(terminal_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) std::abort();
}

void EmulatedTerminal::paste(std::string_view keys) {
  const int flags = fcntl(terminal_, F_GETFL);
  // A blocking write could wait for a program that is itself waiting for its output to be read.
  // Without blocking, write takes what fits and the loop goes back to reading.
  fcntl(terminal_, F_SETFL, flags | O_NONBLOCK);
  while (!keys.empty()) {
    pollfd waiting{terminal_, POLLIN | POLLOUT, 0};
    if (poll(&waiting, 1, 100) < 0 || (waiting.revents & (POLLERR | POLLHUP)) != 0) break;
    if ((waiting.revents & POLLIN) != 0) drain();
    if ((waiting.revents & POLLOUT) == 0) continue;
    const ssize_t written = write(terminal_, keys.data(), std::min<size_t>(keys.size(), 4096));
    // A write that took nothing leaves the keys for the next round.
    if (written > 0) keys.remove_prefix(static_cast<size_t>(written));
  }
  // type and writeBack use the same descriptor and expect it in its former mode.
  fcntl(terminal_, F_SETFL, flags);
}

void EmulatedTerminal::resize(int rows, int columns) {
  // What the program wrote for the old size is taken at the old size.
  drain();
  // rowText and the other readers loop up to these sizes, so they must change together with the
  // emulator's.
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(vterm_, rows, columns);
  winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  ioctl(terminal_, TIOCSWINSZ, &size);
}

void EmulatedTerminal::signal(int signalNumber) { kill(child_, signalNumber); }

int EmulatedTerminal::end() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The output is read to its end before the status is asked for, since a program whose output
  // nobody takes would block on a full terminal and not end.
  while (std::chrono::steady_clock::now() < deadline && pump(100)) {
  }
  ended_ = true;
  return exitStatusOf(child_);
}

}  // namespace gorven::test
