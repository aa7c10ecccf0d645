#pragma once

#include <string>
#include <vector>

#include "charts/chart_output.h"
#include "charts/person_texts.h"
#include "db/database.h"
#include "index/index_entry.h"

namespace gorven {

// The state of one chart, owned by the chart and changed by its person blocks. A chart starts with a
// fresh one.
struct ChartState {
  int printerLineCount = 0;  // lines on the current printer page
  int pageNumber = 2;        // Ahnentafel chart: the number of the next printer page header
  // Descendant chart: the number of the person to print next, the person's place on the line (the chosen
  // ancestor is 1) and the column of the detail lines (8, or 9 once the counter has two digits).
  double currentNumber = 0;
  int generationCounter = 1;
  int indentColumn = 8;
  double chosenDescendantRin = 0;
  // Remembered for the relationship phrase: the line's first person and the last person printed.
  std::string ancestorName;
  char ancestorSex = 0;
  std::string descendantName;
};

// Prints the entry of `entry` (its number and RIN) in the Ahnentafel layout, with the spouse after number
// 1, and then starts a new printer page with its header when the page holds more than 56 lines.
void printAhnentafelBlock(const Database& db, ChartOutput& output, ChartState& state,
                          const IndexEntry& entry);

enum class DescentStep { kLineGoesOn, kLineComplete };

// Prints the individual `rin` and its spouse in the descendant layout. The line is complete after the
// chosen descendant or number 1; otherwise a full printer page (more than 52 lines) is ended and the chart
// steps on to the next generation.
DescentStep printDescentBlock(const Database& db, ChartOutput& output, ChartState& state, double rin);

// The lines of the blocks, built as texts so that each layout can be checked on its own.

// The entry line and, when there is a death date or place, the death line.
std::vector<std::string> ahnentafelEntryLines(double number, const PersonTexts& person);
// The spouse's entry line (surname and first given name only) and death line.
std::vector<std::string> ahnentafelSpouseLines(const PersonTexts& spouse);
// The form-feed line and the header of printer page `pageNumber`.
std::vector<std::string> ahnentafelPageHeader(int pageNumber);

// A block of the descendant layout: its console lines and its chart file and printer lines.
struct DescentLines {
  std::vector<ConsoleLine> console;
  std::vector<std::string> printed;
};
DescentLines descentPersonLines(const PersonTexts& person, int generation, int indentColumn);
DescentLines descentSpouseLines(const PersonTexts& spouse, const MarriageTexts& marriage, int indentColumn);
// The form-feed line and the empty lines that start a new printer page of the descendant chart.
std::vector<std::string> descentPageBreak();
// First given name, a blank, second given name, a blank, surname text.
std::string descentName(const PersonTexts& person);

}  // namespace gorven
