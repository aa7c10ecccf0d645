#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/terminal/console.h"

namespace gorven::test {

// Keeps the cursor as the screen would and shows nothing: the console of benchmarks and fuzzing, where
// drawing cells would cost what is not being measured. Its keyboard is a script, as MemoryConsole's:
// keys and lines are taken in the order queued, and once the script has run out every read throws
// InputEnded.
class NullConsole : public Console {
 public:
  // Queues key presses, one per character.
  void press(std::string_view keys);
  // Queues one typed line, ended by Enter.
  void type(std::string line);

  void clear() override { moveTo(1, 1); }
  void moveTo(int row, int column) override;
  int row() const override { return row_; }
  int column() const override { return column_; }
  void setColour(Colour) override {}
  void print(std::string_view text) override;
  void endLine() override;
  std::string readKey() override;
  std::string readLine() override;

 private:
  std::string next();

  std::deque<std::string> script_;
  int row_ = 1;
  int column_ = 1;
};

}  // namespace gorven::test
