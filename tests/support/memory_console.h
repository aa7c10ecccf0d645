#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/console.h"
#include "platform/terminal/screen_model.h"

namespace gorven::test {

// The in-memory 80x25 screen with a scripted keyboard. Keys and lines are queued in the order the dialogue
// will take them; when the script runs out, reads throw InputEnded, as a console whose input has ended.
class MemoryConsole : public Console {
 public:
  // A text as the program printed it, with the place and colour it was printed in.
  struct Print {
    int row;
    int column;
    Colour colour;
    std::string text;
  };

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
  // Every screen shown just before a key or line was taken, oldest first, as dump() gives it, and its
  // colours: rowColours() of all 25 rows, one line each.
  const std::vector<std::string>& screensAtInput() const { return screensAtInput_; }
  const std::vector<std::string>& coloursAtInput() const { return coloursAtInput_; }
  // True when every queued key and line has been taken.
  bool scriptDone() const { return script_.empty(); }

  // From now on also keeps every screen up to its clearing, with the rows that scrolled off its top, and
  // every text printed (the echo of typed lines is no print). Off until asked for, since a long chart
  // scrolls millions of rows.
  void keepTranscript() { keepingTranscript_ = true; }
  // The screens kept and the current one: "== screen N" and its rows, then "== colours N" and their
  // colours, trailing empty rows left out. A screen that showed nothing is left out.
  std::string transcript() const;
  const std::vector<Print>& prints() const { return prints_; }

  void clear() override;
  void moveTo(int row, int column) override { screen_.moveTo(row, column); }
  int row() const override { return screen_.row(); }
  int column() const override { return screen_.column(); }
  void setColour(Colour colour) override { screen_.setColour(colour); }
  void print(std::string_view text) override;
  void endLine() override;
  std::string readKey() override;
  std::string readLine() override;

 private:
  struct Input {
    bool isLine;
    std::string text;
  };
  struct Row {
    std::string text;
    std::string colours;
  };

  Input next(bool wantLine);
  // Prints as print() does, keeping the rows it scrolls off, but logs nothing.
  void show(std::string_view text);
  // Keeps row 1 when the step about to be taken leaves row 25 and so scrolls it off.
  void keepTopRowIfLeavingTheBottom();
  std::vector<Row> currentScreen() const;

  ScreenModel screen_;
  std::deque<Input> script_;
  std::vector<std::string> screensAtInput_;
  std::vector<std::string> coloursAtInput_;
  bool keepingTranscript_ = false;
  std::vector<Row> scrolledOff_;
  std::vector<std::vector<Row>> screens_;
  std::vector<Print> prints_;
};

}  // namespace gorven::test
