#pragma once

// The program as its user sees it: the real binary on a pseudo terminal whose output goes into a terminal
// emulator (libvterm) of the same size, so that tests look at the screen rather than at escape bytes.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/program_run.h"

struct VTerm;
struct VTermScreen;

namespace gorven::test {

class EmulatedTerminal {
 public:
  struct Position {
    int row;  // from 1
    int column;
    bool operator==(const Position&) const = default;
  };

  // Starts `binary` in `folder` with `arguments` on a terminal of `rows` x `columns` whose TERM is `type`.
  EmulatedTerminal(const std::string& folder, int rows, int columns,
                   const std::string& type = "xterm-256color", const std::string& binary = GORVEN_BINARY,
                   const std::vector<std::string>& arguments = {});
  ~EmulatedTerminal();
  EmulatedTerminal(const EmulatedTerminal&) = delete;
  EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

  // Reads the program's output until `holds` is true of the screen; false when it did not come true within
  // the patience or the program ended first. Every screen state is waited for this way, never by sleeping.
  bool waitUntil(const std::function<bool(const EmulatedTerminal&)>& holds,
                 std::chrono::seconds patience = kPatience);
  // Some row shows `text`.
  bool waitForText(std::string_view text);
  // Row `row` shows `text` somewhere.
  bool waitForRow(int row, std::string_view text);

  // The row's characters as UTF-8, trailing blanks removed.
  std::string rowText(int row) const;
  // Every row's text, one line each, trailing empty rows removed; for failure messages.
  std::string screenText() const;
  // How the cell looks: '7' light grey on black, 'F' bright white on black, '?' anything else (another
  // colour, reverse video, a background other than black). Bright white is colour 15, or colour 7 in bold:
  // a terminal of 8 colours has no colour 15, the program then draws bright text bold, and such terminals
  // show bold light grey as bright white. Judging the look rather than the sequence lets one test hold on
  // both kinds of terminal. The terminal's default colours count as light grey on black.
  char shadeAt(int row, int column) const;
  // shadeAt of every column, trailing light grey blanks removed: the form of ScreenModel::rowColours.
  std::string rowShades(int row) const;
  // True when the cell's foreground is colour 15 itself (not bold colour 7).
  bool isColour15(int row, int column) const;
  bool isReverse(int row, int column) const;
  Position cursor() const;
  // True while the program has the terminal report mouse events.
  bool reportsMouse() const;
  int rows() const { return rows_; }
  int columns() const { return columns_; }

  // Sends bytes as typed keys.
  void type(std::string_view keys);
  // Sends many bytes at once, as a terminal sends pasted text, taking the program's output meanwhile, so
  // that neither side waits for the other however much there is.
  void paste(std::string_view keys);
  // Gives the terminal a new size, as a window manager does: the emulator takes it, and the pseudo
  // terminal's size is set, which makes the kernel send SIGWINCH to the program.
  void resize(int rows, int columns);
  void signal(int signalNumber);
  // Reads the rest of the output and returns the exit status (128 + n after signal n, -1 when the program
  // did not end within the patience and was killed). The screen stays readable afterwards.
  int end();

  // Every byte the program wrote.
  const std::string& output() const { return output_; }
  // The program's process.
  pid_t program() const { return child_; }
  // The pseudo terminal's controlling side, for looking at its modes.
  int terminal() const { return terminal_; }

 private:
  // Feeds one read of output, waiting at most `milliseconds` for some; false at its end.
  bool pump(int milliseconds);
  // Feeds all the output that is waiting now.
  void drain();

  int rows_;
  int columns_;
  pid_t child_ = -1;
  int terminal_ = -1;
  bool ended_ = false;
  bool outputEnded_ = false;
  std::string output_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
};

}  // namespace gorven::test
