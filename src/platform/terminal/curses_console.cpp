#include "platform/terminal/curses_console.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <optional>

#include "platform/base/cleanup.h"
#include "platform/base/cp437.h"
#include "platform/base/system_call.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/line_editor.h"
#include "platform/terminal/screen_model.h"
#include "platform/terminal/scroll_view.h"
#include "platform/terminal/scrollback.h"
#include "platform/terminal/terminal_type.h"
#include "platform/terminal/viewport.h"

namespace gorven {
namespace {

// What the terminal needs to be usable again, kept where a signal handler can reach it.
struct TerminalReset {
  termios settings{};
  bool haveSettings = false;
  char sequence[256] = {};
  size_t length = 0;
  // The terminal shows its own screen again after curses ends.
  bool hasAlternateScreen = false;
  // The terminal of standard output opened anew, non-blocking, for the signal handler's writes: a
  // terminal whose output is stopped (by Ctrl-S before the dialogue began, by Scroll Lock on the console,
  // by another program) must not hold a program that is ending. -1 when it cannot be opened.
  int output = -1;
};
TerminalReset terminalReset;
bool cursesActive = false;

// The terminal's string for capability `name`, null when it has none.
const char* capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr marks a name that is no string capability with the pointer value -1.
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;  // NOLINT(performance-no-int-to-ptr)
}

void appendSequence(const char* value) {
  if (value == nullptr) return;
  size_t size = std::strlen(value);
  if (terminalReset.length + size >= sizeof terminalReset.sequence) return;
  std::memcpy(terminalReset.sequence + terminalReset.length, value, size);
  terminalReset.length += size;
}

void appendCapability(const char* name) { appendSequence(capability(name)); }

// A description of the terminal of `fd` of its own, whose writes never wait; -1 when there is none.
int openWithoutWaiting(int fd) {
  std::array<char, PATH_MAX> name{};
  if (ttyname_r(fd, name.data(), name.size()) != 0) return -1;
  return ::open(name.data(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Writes what the terminal takes within about a tenth of a second and leaves the rest out. Async-signal-safe.
void writeWithoutWaiting(int fd, const char* bytes, size_t length) {
  constexpr int kWaits = 20;
  constexpr timespec kWait{0, 5'000'000};
  for (int waits = 0; length > 0 && waits < kWaits;) {
    const ssize_t written = write(fd, bytes, length);
    if (written > 0) {
      bytes += written;
      length -= static_cast<size_t>(written);
    } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
      return;
    } else {
      nanosleep(&kWait, nullptr);
      ++waits;
    }
  }
}

// Async-signal-safe: writes the saved sequences, as far as the terminal takes them without waiting, and
// sets the saved terminal modes back.
void resetTerminalFromSignal() {
  if (!cursesActive) return;
  if (terminalReset.length > 0 && terminalReset.output >= 0) {
    writeWithoutWaiting(terminalReset.output, terminalReset.sequence, terminalReset.length);
  }
  if (terminalReset.haveSettings) tcsetattr(STDIN_FILENO, TCSANOW, &terminalReset.settings);
}

void endCursesAtExit() {
  if (cursesActive) endwin();
  cursesActive = false;
}

// Rows and columns of the terminal, 0 when the terminal does not tell.
winsize terminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 && ioctl(STDIN_FILENO, TIOCGWINSZ, &size) != 0) return {};
  return size;
}

bool tooSmall(int rows, int columns) { return fitOf(rows, columns) == Fit::kTooSmall; }

void reportSmallTerminal(int rows, int columns) {
  std::fprintf(stderr,
               "gorven: the terminal has %d rows and %d columns; it needs at least %d rows and %d columns.\n",
               rows, columns, kMinimumRows, kMinimumColumns);
}

// Wide characters need a UTF-8 character type; the user's locale is taken when it is one.
void useUtf8Characters() {
  if (std::setlocale(LC_CTYPE, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The strings of the terminal's keys with their curses codes, as curses binds them from the terminal's
// description (the extended keys of the description among them, with codes above KEY_MAX). Curses binds
// them once its keys are on, which also makes the terminal send its cursor and function keys so.
std::vector<KeyDecoder::KeyString> terminalKeyStrings() {
  keypad(stdscr, TRUE);
  constexpr int kLastCode = KEY_MAX + 1024;
  std::vector<KeyDecoder::KeyString> keys;
  for (int code = KEY_MIN; code <= kLastCode; ++code) {
    for (int count = 0;; ++count) {
      char* bytes = keybound(code, count);
      if (bytes == nullptr) break;
      keys.push_back({bytes, static_cast<uint32_t>(code)});
      std::free(bytes);  // keybound gives a string of its own
    }
  }
  return keys;
}

// The scan code that a cursor or function key gave on the old console, 0 for keys it did not have.
char scanCodeOf(uint32_t code) {
  static const struct {
    uint32_t key;
    int scanCode;
  } kScanCodes[] = {
      {KEY_HOME, 71}, {KEY_UP, 72},    {KEY_PPAGE, 73}, {KEY_LEFT, 75}, {KEY_RIGHT, 77},  {KEY_END, 79},
      {KEY_DOWN, 80}, {KEY_NPAGE, 81}, {KEY_IC, 82},    {KEY_DC, 83},   {KEY_F(11), 133}, {KEY_F(12), 134},
  };
  for (const auto& entry : kScanCodes) {
    if (entry.key == code) return static_cast<char>(entry.scanCode);
  }
  if (code >= static_cast<uint32_t>(KEY_F(1)) && code <= static_cast<uint32_t>(KEY_F(10))) {
    return static_cast<char>(59 + (code - KEY_F(1)));
  }
  return 0;
}

// The key's text: one code page 437 character, or a zero byte and the scan code.
std::string keyText(TerminalKey key) {
  if (key.isCode) {
    if (key.value == KEY_ENTER) return "\r";
    if (key.value == KEY_BACKSPACE) return "\b";
    return std::string{'\0', scanCodeOf(key.value)};
  }
  if (key.value == L'\n') return "\r";
  if (key.value == 127) return "\b";
  std::string utf8;
  appendUtf8(utf8, static_cast<char32_t>(key.value));
  return utf8ToCp437(utf8);
}

class CursesConsole : public Console {
 public:
  // REQUIRES: a terminal of at least 80x24, set up by startCurses().
  explicit CursesConsole(SCREEN* screenHandle) : screenHandle_(screenHandle) {
    setUpTerminal();
    endProgramOnSignals(resetTerminalFromSignal);
    draw();
  }

  ~CursesConsole() override {
    draw();
    endCursesAtExit();
    delscreen(screenHandle_);
    // The last question should stay in sight.
    if (terminalReset.hasAlternateScreen) std::fputs(screen_.dump().c_str(), stdout);
    std::fflush(stdout);
  }

  void clear() override {
    screen_.clear();
    noteOutput();
  }
  void moveTo(int row, int column) override { screen_.moveTo(row, column); }
  int row() const override { return screen_.row(); }
  int column() const override { return screen_.column(); }
  void setColour(Colour colour) override { screen_.setColour(colour); }
  void print(std::string_view text) override {
    screen_.print(text);
    noteOutput();
  }
  void endLine() override {
    screen_.endLine();
    noteOutput();
  }

  std::string readKey() override { return keyText(nextDialogueKey(false)); }

  std::string readLine() override { return readLineWithCompletion(nullptr); }

  // The keys typed already are all edited before the screen is drawn again, so that a long paste costs the
  // reading of its keys and one drawing, not a drawing of the screen for every key.
  std::string readLineWithCompletion(const LineCompletion& complete) override {
    LineEditor editor(screen_, complete);
    for (TerminalKey key = nextDialogueKey(true);;) {
      if (!key.isCode && (key.value == L'\r' || key.value == L'\n')) break;
      if (key.isCode && key.value == KEY_ENTER) break;
      edit(editor, key);
      changed_ = true;
      const std::optional<TerminalKey> typed = typedDialogueKey(true);
      key = typed ? *typed : nextDialogueKey(true);
    }
    std::string line = editor.finish();
    draw();
    return line;
  }

 private:
  static constexpr short kNormalPair = 1;
  static constexpr short kBrightPair = 2;
  // Output redraws the screen at most this often; a read always redraws first.
  static constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
  // Milliseconds the further bytes of one typed UTF-8 character may take to arrive, and those of a key's
  // string (a key's bytes come together; the Escape key alone sends the first of them).
  static constexpr int kContinuationWait = 100;
  static constexpr int kSequenceWait = 25;
  static constexpr int kOutputsPerClockCheck = 16;
  static constexpr int kSizeCheckInterval = 250;
  // Keys kept while the terminal is too small; more than a person types in that time.
  static constexpr size_t kMostHeldKeys = 4096;

  void setUpTerminal() {
    cbreak();
    noecho();
    nonl();
    stopFlowControl();
    if (has_colors()) {
      start_color();
      init_pair(kNormalPair, COLOR_WHITE, COLOR_BLACK);
      init_pair(kBrightPair, COLORS >= 16 ? 15 : COLOR_WHITE, COLOR_BLACK);
    }
    for (const char* name : {"rmkx", "sgr0", "cnorm", "rmcup"}) appendCapability(name);
    terminalReset.hasAlternateScreen = capability("rmcup") != nullptr;
    // Everything is drawn on the standard screen, which curses keeps at the terminal's size. The keys are
    // read here, not by curses (see readTyped).
    curs_set(1);
    // Only the wheel is asked for; other mouse reports are dropped.
    if (mousemask(BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr) != 0) appendMouseOff();
    screen_.keepScrolledRowsIn(&scrollback_);
  }

  // Ctrl-S would stop the terminal's output, with the program waiting to write until Ctrl-Q, which users of
  // the dialogue need not know: it is a key like any other instead. Curses keeps the modes as the
  // program's, to set them again after a stop (Ctrl-Z), and gives back the terminal's own at the end.
  static void stopFlowControl() {
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
  }

  // The sequence that ends the terminal's mouse reports, as curses would send it at the end.
  static void appendMouseOff() {
    const char* reports = capability("XM");
    const char* mouseKey = capability("kmous");
    if (reports == nullptr) {
      const bool extended = mouseKey != nullptr && std::strcmp(mouseKey, "\x1b[<") == 0;
      reports = extended ? "\x1b[?1006;1000%?%p1%{1}%=%th%el%;" : "\x1b[?1000%?%p1%{1}%=%th%el%;";
    }
    appendSequence(tiparm(reports, 0));
  }

  void edit(LineEditor& editor, TerminalKey key) {
    if (!key.isCode) {
      editor.type(static_cast<char32_t>(key.value));
      return;
    }
    switch (key.value) {
      case KEY_BACKSPACE:
        editor.backspace();
        break;
      case KEY_DC:
        editor.deleteForward();
        break;
      case KEY_LEFT:
        editor.left();
        break;
      case KEY_RIGHT:
        editor.right();
        break;
      case KEY_HOME:
        editor.home();
        break;
      case KEY_END:
        editor.end();
        break;
      default:
        break;
    }
  }

  // The next key: with `wait`, the one pressed next, however long it takes; without, one typed already,
  // or none. While the terminal is too small the dialogue cannot be seen, so keys typed meanwhile are kept
  // and given out in order once it is big enough.
  std::optional<TerminalKey> nextKey(bool wait) {
    for (;;) {
      if (!tooSmall(LINES, COLS) && !heldKeys_.empty()) {
        const TerminalKey key = heldKeys_.front();
        heldKeys_.pop_front();
        return key;
      }
      const std::optional<TerminalKey> key = readTerminalKey(wait ? -1 : 0);
      if (!key) return std::nullopt;
      if (key->isCode && key->value == KEY_RESIZE) {
        redrawAll();
        continue;
      }
      // Mouse reports are never keys: a wheel turn scrolls, anything else is dropped.
      if (key->isCode && key->value == KEY_MOUSE && key->wheel == 0) continue;
      if (!tooSmall(LINES, COLS)) return key;
      if (heldKeys_.size() < kMostHeldKeys) heldKeys_.push_back(*key);
    }
  }

  // The next key for the dialogue, after the scroll keys among those typed have moved the view. Page Up,
  // Page Down, Home, End and the wheel scroll at every key wait; none of them answers any question of the
  // dialogue. In a line read, Home and End edit the line while the view is live, so there Page Up or the
  // wheel starts scrolling back, and Home and End scroll once the view is back. Any other key brings the
  // view back to the live screen and then counts as usual.
  // The screen is drawn before each wait.
  TerminalKey nextDialogueKey(bool editingLine) {
    for (;;) {
      draw();
      if (const std::optional<TerminalKey> key = dialogueKeyOf(*nextKey(true), editingLine)) return *key;
    }
  }

  // nextDialogueKey for a key typed already, without drawing or waiting; none when there is no such key.
  std::optional<TerminalKey> typedDialogueKey(bool editingLine) {
    for (;;) {
      const std::optional<TerminalKey> key = nextKey(false);
      if (!key) return std::nullopt;
      if (const std::optional<TerminalKey> dialogueKey = dialogueKeyOf(*key, editingLine)) return dialogueKey;
    }
  }

  // A scroll key moves the view and gives no key; any other key brings the view back to the live screen
  // and is given.
  std::optional<TerminalKey> dialogueKeyOf(TerminalKey key, bool editingLine) {
    const std::optional<ScrollKey> scroll = scrollKeyOf(key, editingLine && view_.isLive());
    const bool wasLive = view_.isLive();
    if (scroll) {
      view_.move(*scroll, rowsAbove(), pageRows());
    } else {
      view_.returnToLive();
    }
    if (scroll || !wasLive) changed_ = true;
    if (scroll) return std::nullopt;
    return key;
  }

  static std::optional<ScrollKey> scrollKeyOf(TerminalKey key, bool homeAndEndEdit) {
    if (!key.isCode) return std::nullopt;
    switch (key.value) {
      case KEY_PPAGE:
        return ScrollKey::kPageUp;
      case KEY_NPAGE:
        return ScrollKey::kPageDown;
      case KEY_MOUSE:
        return key.wheel < 0 ? ScrollKey::kWheelUp : ScrollKey::kWheelDown;
      case KEY_HOME:
        return homeAndEndEdit ? std::nullopt : std::optional(ScrollKey::kHome);
      case KEY_END:
        return homeAndEndEdit ? std::nullopt : std::optional(ScrollKey::kEnd);
      default:
        return std::nullopt;
    }
  }

  // The rows above the first one the live view shows: the rows kept, and row 1 when a 24-row view shows
  // rows 2 to 25.
  size_t rowsAbove() const {
    return scrollback_.size() + static_cast<size_t>(firstShownRow(LINES, screen_.lastRowReached()) - 1);
  }
  // A page keeps one row of the last one in sight; the bottom row holds the status.
  static size_t pageRows() { return static_cast<size_t>(std::max(1, std::min(LINES, kRows) - 2)); }

  // The next key from the terminal; none when `milliseconds` pass first. With -1 it waits as long as it
  // takes, and gives KEY_RESIZE when the terminal's size changes meanwhile: curses learns of a new size
  // from a signal that may come just before the wait begins, so the size is also looked at every
  // kSizeCheckInterval milliseconds.
  std::optional<TerminalKey> readTerminalKey(int milliseconds) {
    for (;;) {
      if (typedStart_ < typed_.size()) {
        TerminalKey key;
        const std::string_view waiting = std::string_view(typed_).substr(typedStart_);
        size_t used = keys_.decode(waiting, false, &key);
        // A key cut off: the rest of it follows at once, or never.
        if (used == 0 &&
            !readTyped(static_cast<unsigned char>(waiting[0]) >= 0x80 ? kContinuationWait : kSequenceWait)) {
          used = keys_.decode(waiting, true, &key);
        }
        if (used == 0) continue;
        typedStart_ += used;
        return key;
      }
      if (readTyped(milliseconds < 0 ? kSizeCheckInterval : milliseconds)) continue;
      if (milliseconds >= 0) return std::nullopt;
      if (sizeHasChanged()) return TerminalKey{true, KEY_RESIZE};
    }
  }

  // Reads what has been typed within `milliseconds` (0: what is there already), as much as there is up to
  // a block: a paste is read a block at a time, not a byte at a time as curses reads. False when nothing
  // came (or a signal came first). A hung-up terminal, or one whose input failed, ends the input.
  bool readTyped(int milliseconds) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, milliseconds);
    if (ready < 0 && errno == EINTR) return false;
    if (ready < 0 || (input.revents & POLLNVAL) != 0) throw InputEnded();
    if (ready == 0) return false;
    typed_.erase(0, typedStart_);
    typedStart_ = 0;
    std::array<char, 4096> block;
    const ssize_t n = retryOnInterrupt([&] { return ::read(STDIN_FILENO, block.data(), block.size()); });
    if (n < 0 && errno == EAGAIN) return false;
    if (n <= 0) throw InputEnded();
    typed_.append(block.data(), static_cast<size_t>(n));
    return true;
  }

  static bool sizeHasChanged() {
    const winsize size = terminalSize();
    return size.ws_row != 0 && (size.ws_row != LINES || size.ws_col != COLS);
  }

  void noteOutput() {
    changed_ = true;
    if (++outputsSinceClockCheck_ < kOutputsPerClockCheck) return;
    outputsSinceClockCheck_ = 0;
    if (std::chrono::steady_clock::now() - lastDraw_ >= kRedrawInterval) draw();
  }

  void redrawAll() {
    ::clearok(curscr, TRUE);
    changed_ = true;
    draw();
  }

  // Shows the screen: all of it on a terminal of 25 rows or more, 24 of its rows on one of 24 rows, and
  // only a notice of the size it needs on a smaller one.
  void draw() {
    lastDraw_ = std::chrono::steady_clock::now();
    followTerminalSize();
    const Layout layout{LINES, COLS, firstShownRow(LINES, screen_.lastRowReached())};
    if (layout != shownLayout_) {
      shownLayout_ = layout;
      werase(stdscr);
      changed_ = true;
    }
    if (tooSmall(LINES, COLS)) {
      if (changed_) mvwaddstr(stdscr, 0, 0, sizeNotice(LINES, COLS).c_str());
      changed_ = false;
    } else if (view_.isLive()) {
      drawScreen(layout.firstRow);
    } else {
      drawScrolledBack();
    }
    showCursor(view_.isLive());
    wnoutrefresh(stdscr);
    doupdate();
  }

  void drawScreen(int firstRow) {
    const int shownRows = std::min(LINES, kRows);
    if (changed_) {
      for (int r = 0; r < shownRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) drawCell(r, c, screen_.cell(firstRow + r, c));
      }
      changed_ = false;
    }
    const int cursorRow = std::clamp(screen_.row() - firstRow, 0, shownRows - 1);
    wmove(stdscr, cursorRow, std::min(screen_.column(), kColumns) - 1);
  }

  // The kept rows and then the screen's rows, as one column of rows, seen from back() rows above the live
  // view; the bottom row is the status, in reverse video, which the program's own texts never are.
  void drawScrolledBack() {
    if (!changed_) return;
    changed_ = false;
    view_.limit(rowsAbove());
    const int shownRows = std::min(LINES, kRows);
    const size_t kept = scrollback_.size();
    const size_t top = rowsAbove() - view_.back();
    for (int r = 0; r < shownRows - 1; ++r) {
      const size_t index = top + static_cast<size_t>(r);
      for (int c = 1; c <= kColumns; ++c) {
        drawCell(
            r, c,
            index < kept ? scrollback_.cell(index, c) : screen_.cell(static_cast<int>(index - kept) + 1, c));
      }
    }
    std::string status = scrollStatus(view_.back());
    status.resize(kColumns, ' ');
    for (int c = 1; c <= kColumns; ++c) {
      drawCell(shownRows - 1, c, ScreenCell{static_cast<uint8_t>(status[c - 1]), kNormal}, A_REVERSE);
    }
  }

  void showCursor(bool shown) {
    if (shown == cursorShown_) return;
    cursorShown_ = shown;
    curs_set(shown ? 1 : 0);
  }

  // Curses learns of a new terminal size at its next key read; output between reads takes the size at
  // once, so that a shrinking window gets the notice even in the middle of a long chart.
  void followTerminalSize() {
    if (!sizeHasChanged()) return;
    const winsize size = terminalSize();
    resizeterm(size.ws_row, size.ws_col);
  }

  // Draws `cell` at terminal row `terminalRow` (from 0) and `column` (from 1).
  void drawCell(int terminalRow, int column, ScreenCell cell, attr_t extra = A_NORMAL) {
    bool bright = cell.colour == kBright;
    wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.character)), L'\0'};
    attr_t attributes = (bright && (!has_colors() || COLORS < 16) ? A_BOLD : A_NORMAL) | extra;
    short pair = has_colors() ? (bright ? kBrightPair : kNormalPair) : 0;
    cchar_t character;
    setcchar(&character, text, attributes, pair, nullptr);
    mvwadd_wch(stdscr, terminalRow, column - 1, &character);
  }

  KeyDecoder keys_{terminalKeyStrings(), KEY_MOUSE};
  // The bytes typed and read, from typedStart_ on not yet decoded.
  std::string typed_;
  size_t typedStart_ = 0;
  ScreenModel screen_;
  Scrollback scrollback_;
  ScrollView view_;
  bool cursorShown_ = true;
  SCREEN* screenHandle_;
  bool changed_ = true;
  // What the terminal shows: its size and the first screen row in sight.
  struct Layout {
    int rows;
    int columns;
    int firstRow;
    bool operator==(const Layout&) const = default;
  };
  Layout shownLayout_{0, 0, 0};
  std::deque<TerminalKey> heldKeys_;
  int outputsSinceClockCheck_ = 0;
  std::chrono::steady_clock::time_point lastDraw_;
};

// Why curses could not start on the terminal of `size` (0 rows when the terminal does not tell): its type
// is not known, or curses cannot set up a screen of that size (more rows or columns than it can count, or
// more than memory holds).
void reportCursesRefusal(winsize size) {
  if (!terminalTypeIsKnown(STDOUT_FILENO)) {
    std::fprintf(stderr, "gorven: this terminal cannot be used; its type (TERM) is not known.\n");
  } else if (size.ws_row != 0) {
    std::fprintf(stderr,
                 "gorven: this terminal cannot be used; curses cannot set up its window of %d rows and %d "
                 "columns.\n",
                 size.ws_row, size.ws_col);
  } else {
    std::fprintf(stderr, "gorven: this terminal cannot be used; curses cannot start on it.\n");
  }
}

// Starts curses on the terminal; null when the terminal cannot be used or is too small, which it reports.
SCREEN* startCurses() {
  winsize size = terminalSize();
  if (size.ws_row != 0 && tooSmall(size.ws_row, size.ws_col)) {
    reportSmallTerminal(size.ws_row, size.ws_col);
    return nullptr;
  }
  terminalReset.haveSettings = tcgetattr(STDIN_FILENO, &terminalReset.settings) == 0;
  useUtf8Characters();
  SCREEN* screenHandle = newterm(nullptr, stdout, stdin);
  if (screenHandle == nullptr) {
    reportCursesRefusal(size);
    return nullptr;
  }
  cursesActive = true;
  std::atexit(endCursesAtExit);
  terminalReset.output = openWithoutWaiting(STDOUT_FILENO);
  // A terminal that cannot place the cursor (TERM=dumb) would show every row on one line.
  if (capability("cup") == nullptr) {
    endCursesAtExit();
    delscreen(screenHandle);
    std::fprintf(stderr, "gorven: this terminal cannot be used; its type (TERM) cannot place the cursor.\n");
    return nullptr;
  }
  if (tooSmall(LINES, COLS)) {
    endCursesAtExit();
    delscreen(screenHandle);
    reportSmallTerminal(LINES, COLS);
    return nullptr;
  }
  return screenHandle;
}

}  // namespace

std::unique_ptr<Console> makeCursesConsole() {
  SCREEN* screenHandle = startCurses();
  if (screenHandle == nullptr) return nullptr;
  return std::make_unique<CursesConsole>(screenHandle);
}

}  // namespace gorven
