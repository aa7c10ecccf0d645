#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_output.h"
#include "charts/person_texts.h"
#include "db/database.h"
#include "index/entry_source.h"

namespace gorven {

// The state of one descendant chart, changed by its entries. A chart starts with a fresh one.
struct DescentState {
  // The number of the person to print next, the person's place on the line (the chosen ancestor is 1)
  // and the column of the detail lines (8, or 9 once the counter has two digits).
  double currentNumber = 0;
  int generationCounter = 1;
  int indentColumn = 8;
  Rin chosenDescendantRin;
  // Remembered for the relationship phrase: the line's first person and the last person printed.
  std::string ancestorName;
  char ancestorSex = 0;
  std::string descendantName;
};

enum class DescentStep { kLineGoesOn, kLineComplete };

// Prints the individual `rin` and its spouse. The line is complete after the chosen descendant or number
// 1; otherwise a full printer page (more than 52 lines) is ended and the chart steps on to the next
// generation.
DescentStep printDescentBlock(const Database& db, ChartOutput& output, DescentState& state, Rin rin);

// The two ends of a line of descent in the ancestor index.
struct LineOfDescent {
  IndexEntry ancestor;  // the chosen ancestor's entry that the line starts from
  double descendantNumber = 0;
};

// Whether halving `ancestorNumber` again and again (each step from a person to the child on the line
// towards number 1) arrives at `descendantNumber`.
bool descendsTo(double ancestorNumber, double descendantNumber);

// The line from the chosen ancestor to the chosen descendant, read from `entries` in one pass. Someone
// who holds several numbers (a cousin marriage) lies on several lines: the line ends at the lowest number
// of the descendant that any number of the ancestor halves down to, and starts from the highest number of
// the ancestor that halves down to that one. So when the descendant's lowest number and the ancestor's
// highest form a line, that is the line. None when no number of the ancestor halves down to a number of
// the descendant.
std::optional<LineOfDescent> findLineOfDescent(EntrySource& entries, Rin ancestorRin, Rin descendantRin);

// The dialogue's line (findLineOfDescent) and the line of the fewest generations, which ends at the lowest
// number of the descendant that has one and starts from the lowest number of the ancestor above it, read
// from the index in one pass. Both are there, or neither.
struct LinesOfDescent {
  std::optional<LineOfDescent> dialogues;
  std::optional<LineOfDescent> nearest;
};
LinesOfDescent findLinesOfDescent(EntrySource& entries, Rin ancestorRin, Rin descendantRin);

// The persons on the line, the ancestor and the descendant included.
int personsOnLine(const LineOfDescent& line);

// The chart of `line` from its title to its trailer on `output`: the title (when the chart goes to the disk
// file or the printer), each person of the line with the spouse, the relationship sentence and the
// trailer. The persons after the chosen ancestor are those that a scan of `entries` from the last to the
// first meets, each at the number that halving has reached. Returns false, with no sentence and no
// trailer, when the entries lack a person of the line.
bool printDescentChart(const Database& db, EntrySource& entries, ChartOutput& output,
                       const LineOfDescent& line, Rin descendantRin, std::string_view title);

// The title with 38 - L/2 leading blanks (L its length in characters); a title of more than 77 characters
// gets none.
std::string centredTitle(std::string_view title);

// The chart's lines, built as texts so that the layout can be checked on its own.

// A block: its console lines and its chart file and printer lines.
struct DescentLines {
  std::vector<ConsoleLine> console;
  std::vector<std::string> printed;
};
DescentLines descentPersonLines(const PersonTexts& person, int generation, int indentColumn);
DescentLines descentSpouseLines(const PersonTexts& spouse, const MarriageTexts& marriage, int indentColumn);
// First given name, a blank, second given name, a blank, surname text.
std::string descentName(const PersonTexts& person);

}  // namespace gorven
