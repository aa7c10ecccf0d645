#include "platform/terminal/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gorven::test {
namespace {

void type(LineEditor& editor, std::u32string_view text) {
  for (char32_t c : text) editor.type(c);
}

class LineEditorTest : public ::testing::Test {
 protected:
  LineEditorTest() { screen.print("Folder ?  "); }
  ScreenModel screen;
};

TEST_F(LineEditorTest, TypedTextStandsBehindTheQuestionInTheColourSet) {
  screen.setColour(kBright);
  LineEditor editor(screen);
  type(editor, U"sample");
  EXPECT_EQ(screen.rowText(1), "Folder ?  sample");
  EXPECT_EQ(screen.rowColours(1), "7777777777FFFFFF");
  EXPECT_EQ(screen.column(), 17);
  EXPECT_EQ(editor.finish(), "sample");
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.column(), 1);
}

// Characters are typed as the terminal sends them, the control keys of terminal programs among them; the
// capitals < > B D H E stand for the keys that are no characters: the cursor keys, Backspace, Delete,
// Home and End.
TEST_F(LineEditorTest, EditingKeysChangeTheTextTheScreenAndTheCursor) {
  static const struct {
    const char* keys;
    const char* text;
    int cursorColumn;
  } cases[] = {
      {"abc", "abc", 4},
      {"abc<<X", "aXbc", 3},
      {"abcBB", "a", 2},
      {"abc<<D", "ac", 2},
      {"abcHx", "xabc", 2},
      {"abcH>>Ey", "abcy", 5},
      {"BD<<>a", "a", 2},
      {"abcHD", "bc", 1},
      {"abc<<<<<z", "zabc", 2},
      {"ab>>>>c", "abc", 4},
      {"abc<BB", "c", 1},
      {"abc\x01X", "Xabc", 2},       // Ctrl-A: to the start
      {"abc\x01\x05X", "abcX", 5},   // Ctrl-E: to the end
      {"abc def<<<\x15", "def", 1},  // Ctrl-U: delete to the start
      {"abc def\x15", "", 1},
      {"abc def<<<\x0b", "abc ", 5},  // Ctrl-K: delete to the end
      {"abc\x01\x0b", "", 1},
      {"abc def\x17", "abc ", 5},    // Ctrl-W: the word before the cursor
      {"abc def  \x17", "abc ", 5},  // the blanks before it go too
      {"abc def<<<\x17", "def", 1},  // from within the line
      {"ab cd<\x17", "ab d", 4},     // the part of the word before the cursor
      {"\x17", "", 1},
      {"ab\x01\x17", "ab", 1},
      {"abc\x7f\x08", "a", 2},         // Backspace, as DEL or Ctrl-H
      {"a\tb\x02\x1b\x7fz", "az", 3},  // Tab without completion, other control characters: nothing
  };
  for (const auto& c : cases) {
    ScreenModel fresh;
    LineEditor editor(fresh);
    for (const char* key = c.keys; *key; ++key) {
      switch (*key) {
        case '<':
          editor.left();
          break;
        case '>':
          editor.right();
          break;
        case 'B':
          editor.backspace();
          break;
        case 'D':
          editor.deleteForward();
          break;
        case 'H':
          editor.home();
          break;
        case 'E':
          editor.end();
          break;
        default:
          editor.type(static_cast<char32_t>(*key));
      }
    }
    // Nothing of a longer text is left; the row's trailing blanks are not shown.
    const std::string text = c.text;
    EXPECT_EQ(fresh.rowText(1), text.substr(0, text.find_last_not_of(' ') + 1)) << c.keys;
    EXPECT_EQ(fresh.column(), c.cursorColumn) << c.keys;
    EXPECT_EQ(editor.finish(), c.text) << c.keys;
  }
}

TEST_F(LineEditorTest, TabInsertsTheCompletionOfTheTextBeforeTheCursor) {
  std::vector<std::string> asked;
  LineEditor editor(screen, [&](std::string_view before) {
    asked.emplace_back(before);
    return Completion{before.ends_with("sam") ? "ple/" : "\xC3\xBC", {}};  // ü
  });
  type(editor, U"samX");
  editor.left();
  editor.type(U'\t');
  EXPECT_EQ(screen.rowText(1), "Folder ?  sample/X");
  EXPECT_EQ(screen.column(), 18);
  editor.end();
  editor.type(U'\t');
  EXPECT_EQ(asked, (std::vector<std::string>{"sam", "sample/X"}));
  EXPECT_EQ(editor.finish(), "sample/X\xC3\xBC");
}

// Tab completes what the choices share; a second Tab lists them under the line, as a shell does, and the
// question and the line stand again below the list. A Tab after another key lists nothing.
TEST_F(LineEditorTest, ASecondTabInARowListsTheChoicesAndTheLineAgain) {
  screen.setColour(kBright);
  LineEditor editor(screen, [](std::string_view before) {
    const std::vector<std::string> choices = {"sample/", "samples/", "s\xC3\xA4mtlich/"};  // sämtlich
    return Completion{before == "s" ? "" : before == "sa" ? "mple" : "", choices};
  });
  type(editor, U"s\ta\t");
  EXPECT_EQ(screen.rowText(1), "Folder ?  sample");
  EXPECT_EQ(screen.rowText(2), "");
  editor.type(U'\t');
  EXPECT_EQ(screen.rowText(2), "sample/    samples/   s\xC3\xA4mtlich/");
  EXPECT_EQ(screen.rowText(3), "Folder ?  sample");
  EXPECT_EQ(screen.rowColours(3), screen.rowColours(1));
  EXPECT_EQ(screen.column(), 17);
  type(editor, U"s/");
  EXPECT_EQ(editor.finish(), "samples/");
  EXPECT_EQ(screen.rowText(3), "Folder ?  samples/");
  EXPECT_EQ(screen.row(), 4);
}

TEST_F(LineEditorTest, TheCursorFollowsTheEditingPosition) {
  LineEditor editor(screen);
  type(editor, U"abc");
  editor.left();
  editor.left();
  EXPECT_EQ(screen.column(), 12);
  editor.home();
  EXPECT_EQ(screen.column(), 11);
}

TEST_F(LineEditorTest, TextIsReturnedAsUtf8AndShownInCodePage437) {
  LineEditor editor(screen);
  type(editor, U"Müller ☃");
  EXPECT_EQ(screen.rowText(1), "Folder ?  Müller ?");
  EXPECT_EQ(screen.cell(1, 12).character, 0x81);
  EXPECT_EQ(editor.finish(), "M\xC3\xBCller \xE2\x98\x83");
}

TEST_F(LineEditorTest, LongTextWrapsAndScrollsFromTheLastRow) {
  screen.moveTo(25, 75);
  LineEditor editor(screen);
  type(editor, U"0123456789");
  std::string blanks(74, ' ');
  EXPECT_EQ(screen.rowText(24), blanks + "012345");
  EXPECT_EQ(screen.rowText(25), "6789");
  editor.home();
  EXPECT_EQ(screen.row(), 24);
  EXPECT_EQ(screen.column(), 75);
  editor.deleteForward();
  editor.deleteForward();
  EXPECT_EQ(screen.rowText(24), blanks + "234567");
  EXPECT_EQ(screen.rowText(25), "89");
  EXPECT_EQ(editor.finish(), "23456789");
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.rowText(24), "89");
}

TEST_F(LineEditorTest, ALineEndingInColumnEightyLeavesNoEmptyRow) {
  screen.moveTo(3, 71);
  LineEditor editor(screen);
  type(editor, U"0123456789");
  EXPECT_EQ(editor.finish(), "0123456789");
  EXPECT_EQ(screen.row(), 4);
  EXPECT_EQ(screen.column(), 1);
}

TEST_F(LineEditorTest, APromptThatFilledItsRowGetsTheTextOnTheNextRow) {
  screen.moveTo(2, 1);
  screen.print(std::string(80, '-'));
  LineEditor editor(screen);
  EXPECT_EQ(screen.row(), 3);
  type(editor, U"x");
  EXPECT_EQ(screen.rowText(3), "x");
}

TEST_F(LineEditorTest, TextBeyondTheLongestLineIsIgnored) {
  LineEditor editor(screen);
  type(editor, std::u32string(LineEditor::kMaxLength + 10, U'a'));
  EXPECT_EQ(editor.finish(), std::string(LineEditor::kMaxLength, 'a'));
}

}  // namespace
}  // namespace gorven::test
