#include "platform/terminal/line_editor.h"

#include <algorithm>

#include "platform/base/cp437.h"

namespace gorven {
namespace {

std::string utf8Of(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

}  // namespace

LineEditor::LineEditor(ScreenModel& screen) : screen_(screen) {
  // A prompt that filled its row: the typed text begins on the next one.
  if (screen_.column() > Console::kColumns) screen_.endLine();
  startRow_ = screen_.row();
  startColumn_ = screen_.column();
}

void LineEditor::insert(char32_t character) {
  if (text_.size() >= kMaxLength) return;
  text_.insert(position_++, 1, character);
  redraw();
}

void LineEditor::backspace() {
  if (position_ == 0) return;
  text_.erase(--position_, 1);
  redraw();
}

void LineEditor::deleteForward() {
  if (position_ == text_.size()) return;
  text_.erase(position_, 1);
  redraw();
}

void LineEditor::left() {
  if (position_ > 0) --position_;
  redraw();
}

void LineEditor::right() {
  if (position_ < text_.size()) ++position_;
  redraw();
}

void LineEditor::home() {
  position_ = 0;
  redraw();
}

void LineEditor::end() {
  position_ = text_.size();
  redraw();
}

std::string LineEditor::finish() {
  screen_.moveTo(startRow_, startColumn_);
  screen_.print(utf8ToCp437(utf8Of(text_)));
  screen_.endLine();
  return utf8Of(text_);
}

// Blanks cover what a shorter text left behind; those cells were on the screen already, so only the
// text itself can scroll, which moves its start up.
void LineEditor::redraw() {
  uint64_t scrollsBefore = screen_.scrolls();
  screen_.moveTo(startRow_, startColumn_);
  screen_.print(utf8ToCp437(utf8Of(text_)));
  if (shown_ > text_.size()) screen_.print(std::string(shown_ - text_.size(), ' '));
  shown_ = text_.size();
  startRow_ -= static_cast<int>(screen_.scrolls() - scrollsBefore);
  int offset = (startRow_ - 1) * Console::kColumns + startColumn_ - 1 + static_cast<int>(position_);
  int row = offset / Console::kColumns + 1;
  if (row > Console::kRows) {
    screen_.moveTo(Console::kRows, Console::kColumns);
  } else {
    screen_.moveTo(row, offset % Console::kColumns + 1);
  }
}

}  // namespace gorven
