/*
 * Feeds a dialogue from a script of keys and lines, and records what its screen showed whenever
 * input was asked for. Both kinds of read go through next(), which takes the snapshots, then the
 * input, and then checks its kind. With the transcript on, clear() files the screen it ends, and
 * show() and endLine() save the top row before a step scrolls it away.
 */
#include "tests/support/memory_console.h"

#include "platform/base/cp437.h"

namespace gorven::test {

void MemoryConsole::press(std::string_view keys) {
  for (char key : keys) script_.push_back(Input{false, std::string(1, key)});
}

void MemoryConsole::pressKey(std::string key) { script_.push_back(Input{false, std::move(key)}); }

void MemoryConsole::type(std::string line) { script_.push_back(Input{true, std::move(line)}); }

std::string MemoryConsole::transcript() const {
  // Works on a copy, so the current screen can be added without ending it, and asking twice gives
  // the same text.
  std::vector<std::vector<Row>> screens = screens_;
  screens.push_back(currentScreen());
  std::string text;
  for (size_t i = 0; i < screens.size(); ++i) {
    text += "== screen " + std::to_string(i + 1) + "\n";
    for (const Row& row : screens[i]) text += row.text + "\n";
    text += "== colours " + std::to_string(i + 1) + "\n";
    for (const Row& row : screens[i]) text += row.colours + "\n";
  }
  return text;
}

void MemoryConsole::clear() {
  if (keepingTranscript_) {
    // The rows in scrolledOff_ belong to the screen now ending; currentScreen() puts them in
    // front, so it has to run before they are dropped.
    if (std::vector<Row> shown = currentScreen(); !shown.empty()) screens_.push_back(shown);
    scrolledOff_.clear();
  }
  screen_.clear();
}

void MemoryConsole::print(std::string_view text) {
  // Logged before show() moves the cursor, so the place is where the text begins.
  if (keepingTranscript_) prints_.push_back(Print{row(), column(), screen_.colour(), std::string(text)});
  show(text);
}

MemoryConsole::Input MemoryConsole::next(bool wantLine) {
  // The snapshots come before the check for an empty script, so the last screen is kept even when
  // the read ends in InputEnded.
  screensAtInput_.push_back(screen_.dump());
  std::string colours;
  for (int r = 1; r <= Console::kRows; ++r) colours += screen_.rowColours(r) + "\n";
  coloursAtInput_.push_back(colours);
  if (script_.empty()) throw InputEnded();
  Input input = std::move(script_.front());
  script_.pop_front();
  // A script out of step with the dialogue stops here, and the message carries the input that did
  // not fit.
  if (input.isLine != wantLine) {
    throw std::logic_error(wantLine ? "script gave a key where a line was read: " + input.text
                                    : "script gave a line where a key was read: " + input.text);
  }
  return input;
}

std::string MemoryConsole::readKey() { return next(false).text; }

std::string MemoryConsole::readLine() {
  std::string line = next(true).text;
  // The echo of a typed line, as the terminal shows it.
  show(utf8ToCp437(line));
  endLine();
  // The caller gets the UTF-8 text as scripted; the conversion was for the echo alone.
  return line;
}

void MemoryConsole::show(std::string_view text) {
  if (!keepingTranscript_) {
    screen_.print(text);
    return;
  }
  // One long text can scroll several rows away, so it goes out a character at a time, with a
  // chance to save row 1 before each.
  for (size_t i = 0; i < text.size(); ++i) {
    // A character past column 80 goes on at the next row.
    if (screen_.column() > Console::kColumns) keepTopRowIfLeavingTheBottom();
    screen_.print(text.substr(i, 1));
  }
}

void MemoryConsole::endLine() {
  keepTopRowIfLeavingTheBottom();
  screen_.endLine();
}

void MemoryConsole::keepTopRowIfLeavingTheBottom() {
  // Has to run before the cursor moves on, since after the scroll row 1 already holds what was row
  // 2.
  if (keepingTranscript_ && screen_.row() == Console::kRows) {
    scrolledOff_.push_back(Row{screen_.rowText(1), screen_.rowColours(1)});
  }
}

std::vector<MemoryConsole::Row> MemoryConsole::currentScreen() const {
  std::vector<Row> rows = scrolledOff_;
  // Empty rows between others stay, which keeps the vertical layout; the loop below drops those at
  // the end.
  for (int r = 1; r <= Console::kRows; ++r) rows.push_back(Row{screen_.rowText(r), screen_.rowColours(r)});
  while (!rows.empty() && rows.back().text.empty() && rows.back().colours.empty()) rows.pop_back();
  return rows;
}

}  // namespace gorven::test
