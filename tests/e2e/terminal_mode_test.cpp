#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include "tests/e2e/terminal_run.h"

namespace gorven::test {
namespace {

bool terminalIsInLineMode(int terminal) {
  termios modes{};
  return tcgetattr(terminal, &modes) == 0 && (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO);
}

bool terminalHasFlowControl(int terminal) {
  termios modes{};
  return tcgetattr(terminal, &modes) == 0 && (modes.c_iflag & IXON);
}

// A terminal of 24 rows shows rows 1 to 24 while nothing has reached row 25; one bigger than 80x25 shows the
// screen at its top left.
TEST(TerminalModeTest, TheBannerAndTheFolderPromptShowInTheirPlacesAndColours) {
  static const struct {
    const char* type;
    int rows, columns;
  } cases[] = {{"xterm", 25, 80}, {"xterm-256color", 25, 80}, {"xterm-256color", 24, 80}, {"xterm", 30, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.rows) + "x" + std::to_string(c.columns));
    TerminalRun run(c.rows, c.columns, c.type);
    EmulatedTerminal& terminal = run.terminal;
    ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
    EXPECT_EQ(terminal.rowText(1), blanks(34) + "GORVEN.EXE");
    EXPECT_EQ(terminal.rowText(2), blanks(27) + "Version 1.3, 19 Aug 1992");
    EXPECT_EQ(terminal.rowText(3).find_first_not_of(' '), 20u) << terminal.rowText(3);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(brightText(terminal, row), "") << row;
    for (int row = 4; row <= 6; ++row) EXPECT_EQ(terminal.rowText(row), "") << row;
    EXPECT_EQ(terminal.rowText(7), blanks(14) + "Enter drive:\\path of PAF data files ?");
    EXPECT_EQ(terminal.rowShades(7),
              std::string(20, '7') + std::string(11, 'F') + "7777FFF" + std::string(13, '7'));
    EXPECT_EQ(terminal.cursor(), (EmulatedTerminal::Position{7, 54}));
    for (int row = 8; row <= c.rows; ++row) EXPECT_EQ(terminal.rowText(row), "") << row;
  }
}

// A terminal of 16 colours or more shows bright text in colour 15 itself; one of 8 in bold colour 7.
TEST(TerminalModeTest, BrightTextIsColour15WhereTheTerminalHasIt) {
  static const struct {
    const char* type;
    bool colour15;
  } cases[] = {{"xterm", false}, {"xterm-256color", true}};
  for (const auto& c : cases) {
    TerminalRun run(25, 80, c.type);
    ASSERT_TRUE(run.reachedFolderPrompt()) << run.terminal.screenText();
    EXPECT_EQ(run.terminal.shadeAt(7, 21), 'F') << c.type;
    EXPECT_EQ(run.terminal.isColour15(7, 21), c.colour15) << c.type;
  }
}

// The editing keys of terminal programs, and Tab, which completes the name of the run folder's "sample".
TEST(TerminalModeTest, ALineShowsWhileItIsTypedAndEdited) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
  const std::string prompt = blanks(14) + "Enter drive:\\path of PAF data files ?  ";
  static const struct {
    const char* keys;
    const char* shown;
    int cursorColumn;
  } steps[] = {
      {"no sa", "no sa", 59}, {"\x17", "no", 57},      // Ctrl-W
      {"\x15sa", "sa", 56},   {"\t", "sample/", 61},   // Ctrl-U, Tab: the folder "sample"
      {"\x01\x0b", "", 54},                            // Ctrl-A, Ctrl-K
      {"mix", "mix", 57},     {"\x7f\x7f", "m", 55},   // Backspace twice
      {"is", "mis", 57},      {"\x1bOD", "mis", 56},   // cursor left, as xterm sends it
      {"s", "miss", 57},      {"\x1bOC", "miss", 58},  // cursor right
      {"ing", "missing", 61},
  };
  for (const auto& step : steps) {
    terminal.type(step.keys);
    std::string expected = prompt + step.shown;
    expected.erase(expected.find_last_not_of(' ') + 1);
    ASSERT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) {
      return t.rowText(7) == expected && t.cursor() == EmulatedTerminal::Position{7, step.cursorColumn};
    })) << step.shown
        << "\n"
        << terminal.screenText() << terminal.cursor().column;
  }
  terminal.type("\r");
  EXPECT_TRUE(terminal.waitForRow(9, "Path missing/ not found")) << terminal.screenText();
  terminal.type("QQK");
  EXPECT_EQ(terminal.end(), 0);
}

TEST(TerminalModeTest, TheSurnameAndGivenNameFieldsShowWhileTheyAreTyped) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
  ASSERT_TRUE(run.answer({{"sample\r", "Enter base RIN"}, {"\r", "hnentafel ?"}, {"D", "1> RIN if known"}}))
      << terminal.screenText();
  terminal.type("\rAmbru");
  ASSERT_TRUE(terminal.waitUntil([](const EmulatedTerminal& t) {
    return t.rowText(4).ends_with(": Ambru") && t.cursor() == EmulatedTerminal::Position{4, 48};
  })) << terminal.screenText();
  EXPECT_EQ(terminal.rowText(4).find("Ambru"), 42u);
  EXPECT_EQ(brightText(terminal, 4), "Ambru");
  terminal.type("nner\rLuk");
  EXPECT_TRUE(terminal.waitUntil([](const EmulatedTerminal& t) {
    return t.rowText(5).ends_with(": Luk") && t.cursor() == EmulatedTerminal::Position{5, 46};
  })) << terminal.screenText();
  EXPECT_EQ(terminal.rowText(4).substr(42), "Ambrunner");
  EXPECT_EQ(brightText(terminal, 5), "Luk");
}

TEST(TerminalModeTest, AMenuShowsItsKeyLettersBright) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
  terminal.type("missing\r");
  ASSERT_TRUE(terminal.waitForRow(11, ">uit")) << terminal.screenText();
  EXPECT_EQ(terminal.rowText(11), blanks(14) + "Press <R>e-enter or <Q>uit");
  EXPECT_EQ(brightText(terminal, 11), "RQ");
  ASSERT_TRUE(run.answer({{"Q", ">nother run or <"}, {"Q", "rase your Index file"}}))
      << terminal.screenText();
  for (int row = 1; row <= 25; ++row) {
    if (terminal.rowText(row).find("Do you want to") != std::string::npos) {
      EXPECT_EQ(brightText(terminal, row), "KE") << terminal.rowText(row);
    }
  }
  terminal.type("K");
  EXPECT_EQ(terminal.end(), 0);
}

// The chart scrolls past faster than the screen is redrawn; what stays in sight must be exactly its end. A
// 24-row terminal shows rows 2 to 25 once the chart has reached row 25, and rows 1 to 24 again after the
// next clearing.
TEST(TerminalModeTest, TheLastScreenAfterALongChartIsTheChartsEnd) {
  const std::vector<std::string>& lines = long_chart::transcript();
  ASSERT_GT(lines.size(), 1000u);
  for (int rows : {25, 24}) {
    SCOPED_TRACE(rows);
    TerminalRun run(rows);
    EmulatedTerminal& terminal = run.terminal;
    ASSERT_TRUE(long_chart::show(run)) << terminal.screenText();
    // The question's row and the chart rows above it, then the empty row of the cursor.
    for (int row = 1; row < rows; ++row) {
      EXPECT_EQ(terminal.rowText(row), lines[lines.size() - static_cast<size_t>(rows - row)]) << row;
    }
    EXPECT_EQ(terminal.rowText(rows), "");
    EXPECT_EQ(brightText(terminal, rows - 1), "AQ");
    EXPECT_EQ(terminal.cursor(), (EmulatedTerminal::Position{rows, 1}));
    ASSERT_TRUE(run.answer({{"A", "data files ?"}})) << terminal.screenText();
    EXPECT_EQ(terminal.rowText(4), blanks(14) + "Enter drive:\\path of PAF data files ?");
  }
}

// Keys typed while the notice shows wait for the window to grow; then they count as typed.
TEST(TerminalModeTest, AWindowMadeTooSmallShowsANoticeAndGrowingItBackShowsTheScreenAsItWas) {
  static const struct { int rows, columns; } sizes[] = {{20, 60}, {23, 80}, {25, 79}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.rows) + "x" + std::to_string(size.columns));
    TerminalRun run;
    EmulatedTerminal& terminal = run.terminal;
    ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
    terminal.type("sam");
    ASSERT_TRUE(terminal.waitForRow(7, "?  sam")) << terminal.screenText();
    const std::string before = screenWithShades(terminal);
    terminal.resize(size.rows, size.columns);
    const std::string notice = "GORVEN needs at least 80x24; this window is " + std::to_string(size.columns) +
                               "x" + std::to_string(size.rows);
    EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) {
      return t.screenText() == notice + "\n";
    })) << terminal.screenText();
    terminal.resize(25, 80);
    EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) { return screenWithShades(t) == before; }))
        << terminal.screenText();
    EXPECT_EQ(terminal.cursor(), (EmulatedTerminal::Position{7, 57}));
    terminal.resize(size.rows, size.columns);
    ASSERT_TRUE(terminal.waitForText("GORVEN needs at least 80x24")) << terminal.screenText();
    terminal.type("ple\r");
    terminal.resize(24, 80);
    EXPECT_TRUE(terminal.waitForRow(10, "Enter base RIN")) << terminal.screenText();
    EXPECT_EQ(terminal.rowText(7), blanks(14) + "Enter drive:\\path of PAF data files ?  sample");
  }
}

// A 24-row view shows rows 2 to 25 once row 25 has been reached, and the whole screen comes back at 25.
TEST(TerminalModeTest, GoingBetween25And24RowsSwitchesBetweenTheWholeScreenAndTheView) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
  const std::string whole = screenWithShades(terminal, 24);
  terminal.resize(24, 80);
  EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) { return screenWithShades(t) == whole; }))
      << terminal.screenText();
  // Each wrong folder takes five rows: after three the prompt stands on row 22, after four on row 25.
  const std::string prompt = blanks(14) + "Enter drive:\\path of PAF data files ?";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(run.answer({{"missing\r", ">uit"}, {"R", "not found"}}));
  ASSERT_TRUE(terminal.waitForRow(22, "data files ?")) << terminal.screenText();
  EXPECT_EQ(terminal.rowText(1), blanks(34) + "GORVEN.EXE");
  ASSERT_TRUE(run.answer({{"missing\r", ">uit"}, {"R", ""}}));
  ASSERT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) { return t.rowText(24) == prompt; }))
      << terminal.screenText();
  EXPECT_EQ(terminal.rowText(23), blanks(14) + "Press <R>e-enter or <Q>uit");
  EXPECT_EQ(terminal.cursor(), (EmulatedTerminal::Position{24, 54}));
  terminal.resize(25, 80);
  EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) { return t.rowText(25) == prompt; }))
      << terminal.screenText();
  EXPECT_EQ(terminal.rowText(1).find_first_not_of(' '), 20u) << "the credit line";
  EXPECT_EQ(terminal.cursor(), (EmulatedTerminal::Position{25, 54}));
  terminal.resize(24, 80);
  EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) { return t.rowText(24) == prompt; }))
      << terminal.screenText();
}

TEST(TerminalModeTest, AtTheNormalEndTheLastQuestionStaysInSightAndTheTerminalIsInLineMode) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
  ASSERT_TRUE(
      run.answer({{"missing\r", "not found"}, {"xQ", ">nother run or <"}, {"Q", "rase your Index file"}}))
      << terminal.screenText();
  terminal.type("K");
  EXPECT_EQ(terminal.end(), 0);
  // The terminal's own screen again, with the last screen's rows written out on it.
  EXPECT_EQ(terminal.screenText(),
            "\n" + blanks(14) + "Do you want to <K>eep or <E>rase your Index file ?\n");
  EXPECT_TRUE(terminalIsInLineMode(terminal.terminal()));
}

// A paste comes in blocks: characters of two bytes and cursor keys cut by a block's end are whole all the
// same, and a line keeps its first 255 characters however long the paste.
TEST(TerminalModeTest, APasteIsTakenAsTypedKeys) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
  std::string paste;
  for (int i = 0; i < 20; ++i)
    paste += "\xc3\xa9z\x1bOD\x1bOC";  // é, z, cursor left and right, as xterm sends them
  terminal.paste(paste + "\r");
  std::string shown;
  for (int i = 0; i < 20; ++i) shown += "éz";
  EXPECT_TRUE(terminal.waitForText("Path " + shown + "/ not found")) << terminal.screenText();
  terminal.paste("R" + std::string(100000, 'x') + "\x15" + "folder\r");
  EXPECT_TRUE(terminal.waitForText("Path folder/ not found")) << terminal.screenText();
  terminal.paste("R" + std::string(100000, 'y') + "\r");
  // From column 15 "Path " and 61 of the 255, two rows of 80, and the last 34 on a row of their own.
  const std::string lastRow = std::string(34, 'y') + "/ not found";
  EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) {
    for (int row = 1; row <= t.rows(); ++row) {
      if (t.rowText(row) == lastRow) return true;
    }
    return false;
  })) << terminal.screenText();
  terminal.type("QQK");
  EXPECT_EQ(terminal.end(), 0);
}

TEST(TerminalModeTest, BytesThatAreNotUtf8AreKeysOfTheirOwn) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
  // A lone byte that begins no character, then a lead byte whose sequence is broken off.
  terminal.type(
      "\xff"
      "ab\xc3"
      "c\r");
  EXPECT_TRUE(terminal.waitForRow(9, "Path ?ab?c/ not found")) << terminal.screenText();
  terminal.type("\xfeQQK");
  EXPECT_EQ(terminal.end(), 0);
}

TEST(TerminalModeTest, ASmallerTerminalIsRefusedBeforeAnythingElse) {
  static const struct { int rows, columns; } sizes[] = {{23, 80}, {24, 79}, {10, 40}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.rows) + "x" + std::to_string(size.columns));
    TerminalRun run(size.rows, size.columns);
    EXPECT_EQ(run.terminal.end(), 3);
    const std::string& output = run.terminal.output();
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("it needs at least 24 rows and 80 columns"), std::string::npos) << output;
    EXPECT_TRUE(terminalIsInLineMode(run.terminal.terminal()));
  }
}

TEST(TerminalModeTest, ATerminalThatCannotPlaceTheCursorIsRefused) {
  for (const char* type : {"dumb", "no-such-terminal"}) {
    SCOPED_TRACE(type);
    TerminalRun run(25, 80, type);
    EXPECT_EQ(run.terminal.end(), 3);
    const std::string& output = run.terminal.output();
    EXPECT_NE(output.find("gorven: this terminal cannot be used; its type (TERM)"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("data files"), std::string::npos) << output;
    EXPECT_TRUE(terminalIsInLineMode(run.terminal.terminal()));
  }
}

// Curses cannot count 65535 rows: the program says what is wrong, not that the terminal's type is unknown.
TEST(TerminalModeTest, AWindowTooLargeForCursesIsRefusedAsWhatItIs) {
  RunFolder folder;
  winsize size{65535, 65535, 0, 0};
  int terminal = -1;
  const pid_t program = forkpty(&terminal, nullptr, nullptr, &size);
  ASSERT_GE(program, 0);
  if (program == 0) {
    setenv("TERM", "xterm-256color", 1);
    startProgram(folder.path());
  }
  std::string output;
  readToEnd(terminal, &output);
  close(terminal);
  EXPECT_EQ(exitStatusOf(program), 3);
  EXPECT_EQ(output,
            "gorven: this terminal cannot be used; curses cannot set up its window of 65535 rows and 65535 "
            "columns.\r\n");
}

// With its standard output sent to a file, the dialogue draws on the terminal its keys come from and
// writes nothing into the file; a program that has no terminal to draw on says so.
TEST(TerminalModeTest, AnOutputSentToAFileLeavesTheScreenOnTheTerminal) {
  RunFolder folder;
  const std::vector<std::string> toFile = {"-c", "exec \"$0\" > out", GORVEN_BINARY};
  EmulatedTerminal terminal(folder.path(), 25, 80, "xterm-256color", "/bin/sh", toFile);
  EXPECT_TRUE(terminal.waitForText("data files ?")) << terminal.screenText();
  terminal.signal(SIGTERM);
  EXPECT_EQ(terminal.end(), 128 + SIGTERM);
  EXPECT_EQ(Folder(folder.path()).read("out"), "");

  std::vector<std::string> detached = {"-w", "/bin/sh"};
  detached.insert(detached.end(), toFile.begin(), toFile.end());
  EmulatedTerminal noTerminal(folder.path(), 25, 80, "xterm-256color", "/usr/bin/setsid", detached);
  EXPECT_EQ(noTerminal.end(), 3);
  EXPECT_EQ(noTerminal.output(),
            "gorven: standard output is not a terminal, and the terminal cannot be opened in its place "
            "(/dev/tty: No such device or address).\r\n");
  EXPECT_EQ(Folder(folder.path()).read("out"), "");
}

TEST(TerminalModeTest, SignalsRestoreTheTerminalAndEndWithTheirStatus) {
  static const struct {
    int signalNumber;
    const char* keys;  // sent instead of the signal when not empty
  } cases[] = {{SIGTERM, ""}, {SIGHUP, ""}, {SIGINT, "\x03"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signalNumber);
    TerminalRun run;
    EmulatedTerminal& terminal = run.terminal;
    ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
    if (*c.keys != '\0') {
      terminal.type(c.keys);
    } else {
      terminal.signal(c.signalNumber);
    }
    EXPECT_EQ(terminal.end(), 128 + c.signalNumber);
    // The terminal shows its own screen again, without the program's.
    EXPECT_EQ(terminal.screenText().find("data files ?"), std::string::npos) << terminal.screenText();
    if (c.signalNumber != SIGHUP) {
      EXPECT_TRUE(terminalIsInLineMode(terminal.terminal()));
    }
  }
}

// Ctrl-S would stop the terminal's output and the program with it until Ctrl-Q: while the dialogue has the
// terminal it is a key like any other, and the terminal's flow control is back at the end.
TEST(TerminalModeTest, CtrlSDoesNotStopTheScreen) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
  EXPECT_FALSE(terminalHasFlowControl(terminal.terminal()));
  terminal.type("\x13missing\r");
  EXPECT_TRUE(terminal.waitForRow(9, "Path missing/ not found")) << terminal.screenText();
  terminal.type("QQK");
  EXPECT_EQ(terminal.end(), 0);
  EXPECT_TRUE(terminalHasFlowControl(terminal.terminal()));
}

// The output stopped from outside (by another program, by Scroll Lock on the console): the program's
// terminal reset cannot be written, and is left out rather than waited for.
TEST(TerminalModeTest, ASignalEndsTheProgramWhileTheTerminalsOutputIsStopped) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
  const int programSide = open(ptsname(terminal.terminal()), O_RDWR | O_NOCTTY);
  ASSERT_GE(programSide, 0);
  ASSERT_EQ(tcflow(programSide, TCOOFF), 0);
  // The output stays stopped; the terminal ends once the program has let go of it.
  close(programSide);
  terminal.signal(SIGTERM);
  EXPECT_EQ(terminal.end(), 128 + SIGTERM);
}

}  // namespace
}  // namespace gorven::test
