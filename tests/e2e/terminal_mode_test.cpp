#include <gtest/gtest.h>
#include <termios.h>

#include "tests/e2e/program_run.h"

namespace gorven::testing {
namespace {

// xterm's sequence that leaves the alternate screen, which ends the curses session.
constexpr std::string_view kLeaveAlternateScreen = "\x1b[?1049l";

std::string withoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// Drops control sequences (ESC [ ... final letter), character set choices (ESC ( B) and two-character
// escapes (ESC >).
std::string withoutEscapes(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\x1b') {
      plain += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '[') {
      for (i += 2; i < text.size() && !(text[i] >= '@' && text[i] <= '~'); ++i) {
      }
    } else if (i + 1 < text.size() && (text[i + 1] == '(' || text[i + 1] == ')')) {
      i += 2;
    } else {
      ++i;
    }
  }
  return plain;
}

// What the program wrote after its curses session: the last screen, as plain rows.
std::string afterCursesEnded(const std::string& output) {
  size_t end = output.rfind(kLeaveAlternateScreen);
  if (end == std::string::npos) return "";
  return withoutCarriageReturns(withoutEscapes(std::string_view(output).substr(end)));
}

// The program started on an 80x25 terminal in a run folder.
struct FullSizeRun {
  FullSizeRun() : session(folder.path(), 25, 80) {}
  bool reachedFolderPrompt() { return session.waitFor("data files ?"); }

  RunFolder folder;
  TerminalSession session;
};

bool terminalIsInLineMode(int terminal) {
  termios modes{};
  return tcgetattr(terminal, &modes) == 0 && (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO);
}

TEST(TerminalModeTest, AMissingFolderThenQuitLeavesTheLastScreenVisibleAndEndsNormally) {
  FullSizeRun run;
  TerminalSession& session = run.session;
  ASSERT_TRUE(run.reachedFolderPrompt()) << session.output();
  session.type("missing\r");
  ASSERT_TRUE(session.waitFor("not found")) << session.output();
  session.type("xQ");
  ASSERT_TRUE(session.waitFor("nother run")) << session.output();
  session.type("Q");
  ASSERT_TRUE(session.waitFor("rase your Index file")) << session.output();
  std::string screens = withoutEscapes(session.output());
  for (const char* text :
       {"GORVEN.EXE", "Version 1.3, 19 Aug 1992", "Enter ", "drive:\\path", " data files ?  ", "missing",
        "Path ", " not found", "Press <", ">e-enter or <", ">uit", ">nother run or <"}) {
    EXPECT_NE(screens.find(text), std::string::npos) << text;
  }
  session.type("K");
  EXPECT_EQ(session.end(), 0);
  EXPECT_EQ(afterCursesEnded(session.output()),
            "\n" + std::string(14, ' ') + "Do you want to <K>eep or <E>rase your Index file ?\n");
  EXPECT_TRUE(terminalIsInLineMode(session.terminal()));
}

TEST(TerminalModeTest, TypedLinesCanBeEditedBeforeEnter) {
  FullSizeRun run;
  TerminalSession& session = run.session;
  ASSERT_TRUE(run.reachedFolderPrompt()) << session.output();
  // Backspace twice, cursor left, cursor right: as xterm sends them.
  session.type("mix\x7f\x7fis\x1bODs\x1bOCing\r");
  ASSERT_TRUE(session.waitFor("not found")) << session.output();
  EXPECT_NE(withoutEscapes(session.output()).find("Path missing/ not found"), std::string::npos)
      << withoutEscapes(session.output());
  session.type("QQK");
  EXPECT_EQ(session.end(), 0);
}

TEST(TerminalModeTest, BytesThatAreNotUtf8AreKeysOfTheirOwn) {
  FullSizeRun run;
  TerminalSession& session = run.session;
  ASSERT_TRUE(run.reachedFolderPrompt()) << session.output();
  // A lone byte that begins no character, then a lead byte whose sequence is broken off.
  session.type(
      "\xff"
      "ab\xc3"
      "c\r");
  ASSERT_TRUE(session.waitFor("not found")) << session.output();
  EXPECT_NE(withoutEscapes(session.output()).find("Path ?ab?c/ not found"), std::string::npos)
      << withoutEscapes(session.output());
  session.type("\xfeQQK");
  EXPECT_EQ(session.end(), 0);
}

TEST(TerminalModeTest, ASmallerTerminalIsRefusedBeforeAnythingElse) {
  static const struct { unsigned short rows, columns; } sizes[] = {{24, 80}, {25, 79}, {10, 40}};
  for (const auto& size : sizes) {
    RunFolder folder;
    TerminalSession session(folder.path(), size.rows, size.columns);
    EXPECT_EQ(session.end(), 3) << size.rows << "x" << size.columns;
    std::string output = withoutCarriageReturns(session.output());
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("25 rows and 80 columns"), std::string::npos) << output;
  }
}

TEST(TerminalModeTest, SignalsRestoreTheTerminalAndEndWithTheirStatus) {
  static const struct {
    int signalNumber;
    const char* keys;  // sent instead of the signal when not empty
  } cases[] = {{SIGTERM, ""}, {SIGHUP, ""}, {SIGINT, "\x03"}};
  for (const auto& c : cases) {
    FullSizeRun run;
    TerminalSession& session = run.session;
    ASSERT_TRUE(run.reachedFolderPrompt()) << session.output();
    if (*c.keys != '\0') {
      session.type(c.keys);
    } else {
      session.signal(c.signalNumber);
    }
    EXPECT_EQ(session.end(), 128 + c.signalNumber) << c.signalNumber;
    EXPECT_NE(session.output().rfind(kLeaveAlternateScreen), std::string::npos) << c.signalNumber;
    if (c.signalNumber != SIGHUP) {
      EXPECT_TRUE(terminalIsInLineMode(session.terminal())) << c.signalNumber;
    }
  }
}

}  // namespace
}  // namespace gorven::testing
