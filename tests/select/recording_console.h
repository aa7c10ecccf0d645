#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_model.h"
#include "tests/support/memory_console.h"

namespace gorven::testing {

// The in-memory console that also keeps what scrolled off the top since the screen was last cleared, and
// a log of every text printed with the place and colour it was printed in. The echo of typed lines is
// not logged, and a line whose echo scrolls the screen loses the row that scrolled off.
class RecordingConsole : public MemoryConsole {
 public:
  struct Print {
    int row;
    int column;
    Colour colour;
    std::string text;
  };

  // Every row since the last clear, the scrolled-off ones first; trailing empty rows removed.
  std::string transcript() const { return join(false); }
  // The colours of those rows, one line each ('7' normal, 'F' bright).
  std::string transcriptColours() const { return join(true); }
  const std::vector<Print>& prints() const { return prints_; }
  // The colours of the screen at each wait for a line or a key, one line of '7' and 'F' per row; one
  // entry per wait, however many keys a key wait dropped.
  const std::vector<std::string>& coloursAtWaits() const { return coloursAtWaits_; }

  void clear() override {
    MemoryConsole::clear();
    scrolledTexts_.clear();
    scrolledColours_.clear();
  }
  void print(std::string_view text) override {
    prints_.push_back(Print{row(), column(), screen().colour(), std::string(text)});
    for (char c : text) {
      keepTopRowIfAboutToScroll(column() > Console::kColumns);
      MemoryConsole::print(std::string_view(&c, 1));
    }
  }
  char waitForKey(std::string_view keySet) override {
    keepColours();
    return MemoryConsole::waitForKey(keySet);
  }
  std::string readKey() override {
    keepColours();
    return MemoryConsole::readKey();
  }
  std::string readLine() override {
    keepColours();
    return MemoryConsole::readLine();
  }
  void endLine() override {
    keepTopRowIfAboutToScroll(true);
    MemoryConsole::endLine();
  }

 private:
  void keepTopRowIfAboutToScroll(bool leavesRow) {
    if (!leavesRow || row() != Console::kRows) return;
    scrolledTexts_.push_back(rowText(1));
    scrolledColours_.push_back(rowColours(1));
  }

  void keepColours() {
    std::string colours;
    for (int r = 1; r <= Console::kRows; ++r) colours += rowColours(r) + "\n";
    coloursAtWaits_.push_back(colours);
  }

  std::string join(bool colours) const {
    std::vector<std::string> rows = colours ? scrolledColours_ : scrolledTexts_;
    for (int r = 1; r <= Console::kRows; ++r) rows.push_back(colours ? rowColours(r) : rowText(r));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::string all;
    for (const std::string& line : rows) all += line + "\n";
    return all;
  }

  std::vector<std::string> scrolledTexts_;
  std::vector<std::string> scrolledColours_;
  std::vector<Print> prints_;
  std::vector<std::string> coloursAtWaits_;
};

}  // namespace gorven::testing
