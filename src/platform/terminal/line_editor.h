#pragma once

#include <string>
#include <vector>

#include "platform/terminal/console.h"
#include "platform/terminal/screen_model.h"

namespace gorven {

// The echoed, editable line input of the terminal: the typed text stands on the screen right behind the
// text already on the row, in the colour that is set, and wraps and scrolls like any printed text.
class LineEditor {
 public:
  // Longest line taken; further characters are ignored.
  static constexpr size_t kMaxLength = 255;

  // Tab adds what `complete` gives for the text before the cursor; a second Tab in a row that adds nothing
  // lists the choices there are. Without `complete` Tab does nothing.
  explicit LineEditor(ScreenModel& screen, LineCompletion complete = nullptr);

  // A typed character. The control characters are the editing keys of terminal programs: Ctrl-A and
  // Ctrl-E go to the start and the end, Ctrl-U and Ctrl-K delete to the start and to the end, Ctrl-W
  // deletes the word before the cursor, Backspace (Ctrl-H or DEL) the character before it, Tab completes;
  // other control characters do nothing. Any other character is inserted at the cursor.
  void type(char32_t character);
  // The editing keys that are no characters.
  void backspace();
  void deleteForward();
  void left();
  void right();
  void home();
  void end();
  // Ends the line: the cursor goes to column 1 of the row after the text. Returns the text as UTF-8.
  std::string finish();

 private:
  void insert(std::u32string_view characters);
  void deleteToStart();
  void deleteToEnd();
  // As readline's Ctrl-W: the blanks before the cursor, then the non-blanks before them.
  void deleteWordBefore();
  void complete();
  void showChoices(const std::vector<std::string>& choices);
  // Shows the whole text from its start and leaves the cursor behind it.
  void endOfText();
  // Shows the text again and puts the cursor at the editing position.
  void redraw();

  ScreenModel& screen_;
  LineCompletion complete_;
  int startRow_;
  int startColumn_;
  std::u32string text_;
  size_t position_ = 0;
  size_t shown_ = 0;
  // True from a Tab until the line or the cursor changes.
  bool tabBefore_ = false;
};

}  // namespace gorven
