#pragma once

#include <string>

#include "platform/terminal/screen_model.h"

namespace gorven {

// The echoed, editable line input of the terminal: the typed text stands on the screen right behind the
// text already on the row, in the colour that is set, and wraps and scrolls like any printed text.
class LineEditor {
 public:
  // Longest line taken; further characters are ignored.
  static constexpr size_t kMaxLength = 255;

  explicit LineEditor(ScreenModel& screen);

  void insert(char32_t character);
  void backspace();
  void deleteForward();
  void left();
  void right();
  void home();
  void end();
  // Ends the line: the cursor goes to column 1 of the row after the text. Returns the text as UTF-8.
  std::string finish();

 private:
  // Shows the text again and puts the cursor at the editing position.
  void redraw();

  ScreenModel& screen_;
  int startRow_;
  int startColumn_;
  std::u32string text_;
  size_t position_ = 0;
  size_t shown_ = 0;
};

}  // namespace gorven
