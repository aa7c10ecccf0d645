#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/screen_model.h"

namespace gorven::testing {

// The in-memory 80x25 screen with a scripted keyboard. Keys and lines are queued in the order the dialogue
// will take them; when the script runs out, reads throw InputEnded, as a console whose input has ended.
class MemoryConsole : public Console {
 public:
  // Queues key presses, one per character ("R", "q"). Use pressKey for a two-character key.
  void press(std::string_view keys);
  void pressKey(std::string key);
  // Queues one typed line (UTF-8), ended by Enter.
  void type(std::string line);

  const ScreenModel& screen() const { return screen_; }
  // The row's text as UTF-8 without trailing blanks, and its colours ('7' and 'F' per column).
  std::string rowText(int row) const { return screen_.rowText(row); }
  std::string rowColours(int row) const { return screen_.rowColours(row); }
  std::string dump() const { return screen_.dump(); }
  // Every screen shown just before a key or line was read, oldest first, as dump() gives it.
  const std::vector<std::string>& screensAtInput() const { return screensAtInput_; }
  // True when every queued key and line has been taken.
  bool scriptDone() const { return script_.empty(); }

  void clear() override { screen_.clear(); }
  void moveTo(int row, int column) override { screen_.moveTo(row, column); }
  int row() const override { return screen_.row(); }
  int column() const override { return screen_.column(); }
  void setColour(Colour colour) override { screen_.setColour(colour); }
  void print(std::string_view text) override { screen_.print(text); }
  void endLine() override { screen_.endLine(); }
  char waitForKey(std::string_view keySet) override;
  std::string readKey() override;
  std::string readLine() override;

 private:
  struct Input {
    bool isLine;
    std::string text;
  };
  Input next(bool wantLine);

  ScreenModel screen_;
  std::deque<Input> script_;
  std::vector<std::string> screensAtInput_;
};

}  // namespace gorven::testing
