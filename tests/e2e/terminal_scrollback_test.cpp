#include <gtest/gtest.h>

#include <functional>

#include "tests/e2e/terminal_run.h"

namespace gorven::test {
namespace {

// Keys as xterm sends them; the wheel as the mouse reports curses asks an xterm for.
constexpr std::string_view kPageUp = "\x1b[5~";
constexpr std::string_view kPageDown = "\x1b[6~";
constexpr std::string_view kHome = "\x1bOH";
constexpr std::string_view kEnd = "\x1bOF";
constexpr std::string_view kWheelUp = "\x1b[<64;10;10M";
constexpr std::string_view kWheelDown = "\x1b[<65;10;10M";

std::string statusOf(size_t back) {
  std::string status =
      " Scrolled back " + std::to_string(back) + " rows.  PgUp PgDn Home wheel: scroll.  End: live screen";
  return status;
}

// The bottom row shows the status for `back` rows, in reverse video over the whole row.
bool showsStatus(const EmulatedTerminal& terminal, size_t back) {
  const int row = std::min(terminal.rows(), 25);
  if (terminal.rowText(row) != statusOf(back)) return false;
  for (int column = 1; column <= 80; ++column) {
    if (!terminal.isReverse(row, column)) return false;
  }
  return true;
}

// The chart's rows, then the screen's rows below them, as one column: `back` rows back from the live view,
// terminal row r shows the line this gives. `firstRow` is the first screen row the live view shows. The
// live screen's rows 1 to 24 are the transcript's last 24 lines.
std::string expectedRow(size_t back, int firstRow, int row) {
  const std::vector<std::string>& lines = long_chart::transcript();
  return lines[lines.size() - 24 + static_cast<size_t>(firstRow - 1 + row - 1) - back];
}

// The rows above the status show the chart `back` rows back.
bool showsChartBack(const EmulatedTerminal& terminal, size_t back, int firstRow) {
  const int statusRow = std::min(terminal.rows(), 25);
  for (int row = 1; row < statusRow; ++row) {
    if (terminal.rowText(row) != expectedRow(back, firstRow, row)) return false;
  }
  return showsStatus(terminal, back);
}

// The transcript's line of the chart's heading: the first row the chart printed after clearing the screen,
// so the oldest row kept.
size_t headingLine() {
  const std::vector<std::string>& lines = long_chart::transcript();
  for (size_t i = lines.size(); i-- > 0;) {
    if (lines[i].find("AHNENTAFEL CHART") != std::string::npos) return i;
  }
  return 0;
}

TEST(TerminalScrollbackTest, ScrollKeysMoveBackThroughTheChartAndEndReturnsToTheLiveScreen) {
  for (int rows : {25, 24}) {
    SCOPED_TRACE(rows);
    TerminalRun run(rows);
    EmulatedTerminal& terminal = run.terminal;
    ASSERT_TRUE(long_chart::show(run)) << terminal.screenText();
    ASSERT_TRUE(terminal.reportsMouse());
    const std::string live = screenWithShades(terminal);
    const int firstRow = rows == 24 ? 2 : 1;
    const size_t page = static_cast<size_t>(rows - 2);
    // The oldest row kept is the chart's first; Home brings it to the top.
    const size_t oldest =
        long_chart::transcript().size() - 24 + static_cast<size_t>(firstRow - 1) - headingLine();
    static const struct {
      std::string_view key;
      int pages;  // the view's place after the key: pages back, and rows back beyond them
      int rows;
    } steps[] = {
        {kPageUp, 1, 0},  {kPageUp, 2, 0},    {kPageDown, 1, 0}, {kWheelUp, 1, 3},
        {kWheelUp, 1, 6}, {kWheelDown, 1, 3}, {kPageDown, 0, 3}, {kWheelDown, 0, 0},
    };
    for (const auto& step : steps) {
      terminal.type(step.key);
      const size_t back = static_cast<size_t>(step.pages) * page + static_cast<size_t>(step.rows);
      if (back == 0) {
        EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) {
          return screenWithShades(t) == live;
        })) << terminal.screenText();
      } else {
        EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) {
          return showsChartBack(t, back, firstRow);
        })) << back
            << "\n"
            << terminal.screenText();
      }
    }
    terminal.type(kHome);
    EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) {
      return showsChartBack(t, oldest, firstRow);
    })) << terminal.screenText();
    EXPECT_EQ(terminal.rowText(1), long_chart::transcript()[headingLine()]);
    terminal.type(kEnd);
    EXPECT_TRUE(terminal.waitUntil([&](const EmulatedTerminal& t) { return screenWithShades(t) == live; }))
        << terminal.screenText();
    EXPECT_EQ(terminal.cursor(), (EmulatedTerminal::Position{rows, 1}));
  }
}

// The key that brings the view back also answers the question: A starts another run.
TEST(TerminalScrollbackTest, AnyOtherKeyReturnsToTheLiveScreenAndCountsAsToday) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(long_chart::show(run)) << terminal.screenText();
  terminal.type(kPageUp);
  ASSERT_TRUE(terminal.waitUntil([](const EmulatedTerminal& t) { return showsStatus(t, 23); }))
      << terminal.screenText();
  terminal.type("A");
  EXPECT_TRUE(terminal.waitForRow(4, "data files ?")) << terminal.screenText();
  EXPECT_EQ(terminal.rowText(25), "");
}

// While a line is read and the view is live, Home and End move in the line; Page Up starts scrolling, and
// then Home and End scroll. A typed character brings the view back and goes into the line.
TEST(TerminalScrollbackTest, InALineReadHomeAndEndEditUntilPageUpScrolls) {
  TerminalRun run;
  EmulatedTerminal& terminal = run.terminal;
  ASSERT_TRUE(long_chart::show(run)) << terminal.screenText();
  ASSERT_TRUE(run.answer({{"A", "data files ?"}, {"long", "?  long"}})) << terminal.screenText();
  using Shows = std::function<bool(const EmulatedTerminal&)>;
  const auto lineShows = [](const std::string& text, int cursorColumn) -> Shows {
    const std::string row = blanks(14) + "Enter drive:\\path of PAF data files ?  " + text;
    return [row, cursorColumn](const EmulatedTerminal& t) {
      return t.rowText(4) == row && t.cursor() == EmulatedTerminal::Position{4, cursorColumn} &&
             t.rowText(25).empty();
    };
  };
  const auto statusShows = [](size_t back) -> Shows {
    return [back](const EmulatedTerminal& t) { return showsStatus(t, back); };
  };
  const Shows oldestOnTop = [](const EmulatedTerminal& t) {
    return t.rowText(1) == long_chart::transcript()[headingLine()];
  };
  const struct {
    std::string_view key;
    Shows shows;
  } steps[] = {
      {kHome, lineShows("long", 54)}, {kEnd, lineShows("long", 58)}, {kPageUp, statusShows(23)},
      {kHome, oldestOnTop},           {kEnd, lineShows("long", 58)}, {kWheelUp, statusShows(3)},
      {"x", lineShows("longx", 59)},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    terminal.type(steps[i].key);
    EXPECT_TRUE(terminal.waitUntil(steps[i].shows)) << "step " << i << "\n" << terminal.screenText();
  }
}

TEST(TerminalScrollbackTest, TheMouseReportsEndWithTheProgram) {
  for (bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal);
    TerminalRun run;
    EmulatedTerminal& terminal = run.terminal;
    ASSERT_TRUE(run.reachedFolderPrompt()) << terminal.screenText();
    EXPECT_TRUE(terminal.reportsMouse());
    if (bySignal) {
      terminal.signal(SIGTERM);
    } else {
      ASSERT_TRUE(run.answer({{"missing\r", ">uit"}, {"Q", ">nother run"}, {"Q", "rase your"}}));
      terminal.type("K");
    }
    EXPECT_EQ(terminal.end(), bySignal ? 128 + SIGTERM : 0);
    EXPECT_FALSE(terminal.reportsMouse());
  }
}

}  // namespace
}  // namespace gorven::test
