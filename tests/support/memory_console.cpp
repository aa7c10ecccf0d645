#include "tests/support/memory_console.h"

#include "platform/cp437.h"

namespace gorven::testing {

void MemoryConsole::press(std::string_view keys) {
  for (char key : keys) script_.push_back(Input{false, std::string(1, key)});
}

void MemoryConsole::pressKey(std::string key) { script_.push_back(Input{false, std::move(key)}); }

void MemoryConsole::type(std::string line) { script_.push_back(Input{true, std::move(line)}); }

MemoryConsole::Input MemoryConsole::next(bool wantLine) {
  screensAtInput_.push_back(screen_.dump());
  if (script_.empty()) throw InputEnded();
  Input input = std::move(script_.front());
  script_.pop_front();
  if (input.isLine != wantLine) {
    throw std::logic_error(wantLine ? "script gave a key where a line was read: " + input.text
                                    : "script gave a line where a key was read: " + input.text);
  }
  return input;
}

char MemoryConsole::waitForKey(std::string_view keySet) {
  for (;;) {
    std::string key = next(false).text;
    if (key.size() == 1 && keySet.find(key[0]) != std::string_view::npos) return key[0];
  }
}

std::string MemoryConsole::readKey() { return next(false).text; }

std::string MemoryConsole::readLine() {
  std::string line = next(true).text;
  // The echo of a typed line, as the terminal shows it.
  screen_.print(utf8ToCp437(line));
  screen_.endLine();
  return line;
}

}  // namespace gorven::testing
