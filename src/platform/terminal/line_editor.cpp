#include "platform/terminal/line_editor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/cp437.h"

namespace gorven {
namespace {

std::string utf8Of(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

std::u32string charactersOf(std::string_view utf8) {
  std::u32string out;
  for (size_t pos = 0; pos < utf8.size();) out += decodeUtf8(utf8, &pos);
  return out;
}

// The control characters that edit the line.
enum : char32_t {
  kCtrlA = 1,
  kCtrlE = 5,
  kCtrlH = 8,
  kTab = 9,
  kCtrlK = 11,
  kCtrlU = 21,
  kCtrlW = 23,
  kDelete = 127,
};

}  // namespace

LineEditor::LineEditor(ScreenModel& screen, LineCompletion complete)
    : screen_(screen), complete_(std::move(complete)) {
  // A prompt that filled its row: the typed text begins on the next one.
  if (screen_.column() > Console::kColumns) screen_.endLine();
  startRow_ = screen_.row();
  startColumn_ = screen_.column();
}

void LineEditor::type(char32_t character) {
  switch (character) {
    case kCtrlA:
      home();
      break;
    case kCtrlE:
      end();
      break;
    case kCtrlH:
    case kDelete:
      backspace();
      break;
    case kTab:
      complete();
      break;
    case kCtrlK:
      deleteToEnd();
      break;
    case kCtrlU:
      deleteToStart();
      break;
    case kCtrlW:
      deleteWordBefore();
      break;
    default:
      if (character >= U' ') insert(std::u32string_view(&character, 1));
  }
}

// A full line takes nothing more, and is not drawn again for it: a paste far longer than a line costs only
// its reading.
void LineEditor::insert(std::u32string_view characters) {
  characters = characters.substr(0, kMaxLength - text_.size());
  if (characters.empty()) return;
  text_.insert(position_, characters);
  position_ += characters.size();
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

void LineEditor::deleteToStart() {
  text_.erase(0, position_);
  position_ = 0;
  redraw();
}

void LineEditor::deleteToEnd() {
  text_.erase(position_);
  redraw();
}

void LineEditor::deleteWordBefore() {
  size_t start = position_;
  while (start > 0 && text_[start - 1] == U' ') --start;
  while (start > 0 && text_[start - 1] != U' ') --start;
  text_.erase(start, position_ - start);
  position_ = start;
  redraw();
}

void LineEditor::complete() {
  if (!complete_) return;
  const Completion completion = complete_(utf8Of(std::u32string_view(text_).substr(0, position_)));
  if (!completion.addition.empty()) {
    insert(charactersOf(completion.addition));
  } else if (tabBefore_ && !completion.choices.empty()) {
    showChoices(completion.choices);
  }
  tabBefore_ = true;
}

// As a shell lists them: in columns down the screen below the line, each as wide as the longest name and
// two blanks; then the question and the line again, below the list.
void LineEditor::showChoices(const std::vector<std::string>& choices) {
  std::vector<std::string> names;
  size_t width = 0;
  for (const std::string& choice : choices) {
    names.push_back(utf8ToCp437(choice));
    width = std::max(width, names.back().size() + 2);
  }
  const size_t columns = std::max<size_t>(1, static_cast<size_t>(Console::kColumns) / width);
  const size_t rows = (names.size() + columns - 1) / columns;
  const Colour typing = screen_.colour();
  std::vector<ScreenCell> question;
  for (int column = 1; column < startColumn_; ++column) question.push_back(screen_.cell(startRow_, column));
  endOfText();
  screen_.endLine();
  screen_.setColour(kNormal);
  for (size_t row = 0; row < rows; ++row) {
    for (size_t at = row; at < names.size(); at += rows) {
      std::string name = names[at];
      if (at + rows < names.size()) name.resize(width, ' ');
      screen_.print(name);
    }
    screen_.endLine();
  }
  for (const ScreenCell& cell : question) {
    screen_.setColour(cell.colour);
    screen_.print(std::string(1, static_cast<char>(cell.character)));
  }
  screen_.setColour(typing);
  startRow_ = screen_.row();
  shown_ = 0;
  redraw();
}

std::string LineEditor::finish() {
  endOfText();
  screen_.endLine();
  return utf8Of(text_);
}

void LineEditor::endOfText() {
  screen_.moveTo(startRow_, startColumn_);
  screen_.print(utf8ToCp437(utf8Of(text_)));
}

// Blanks cover what a shorter text left behind; those cells were on the screen already, so only the
// text itself can scroll, which moves its start up.
void LineEditor::redraw() {
  tabBefore_ = false;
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
