#include "charts/descendant_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/keyed_prompt.h"
#include "charts/chart_output.h"
#include "charts/chart_trailer.h"
#include "charts/charts.h"
#include "charts/person_block.h"
#include "charts/relationship_phrase.h"
#include "db/database.h"
#include "platform/cp437.h"
#include "select/console_number.h"
#include "select/select_individual.h"

namespace gorven {

namespace {

constexpr const char* kChartFileName = "descdat.txt";
constexpr const char* kChartFileShownName = "DESCDAT.TXT";

void announceChartFile(Session& session) {
  Console& console = session.console;
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Disk File will be ", utf8ToCp437(session.dataFolder) + kChartFileShownName});
  console.endLine();
}

OutputTarget askOutputTarget(Session& session) {
  Console& console = session.console;
  console.endLine();
  printAt(console, 7, "");
  printKeyedQuestion(console, {"Send output to <", "D", ">isk file, <", "P", ">rinter, <", "B", "oth, or <",
                               "N", ">either ? "});
  switch (waitForChoice(console, "DdPpBbNn")) {
    case 1:
      announceChartFile(session);
      return OutputTarget{false, true};
    case 2:
      return OutputTarget{true, false};
    case 3:
      announceChartFile(session);
      return OutputTarget{true, true};
    default:
      return OutputTarget{};
  }
}

// The title goes to the chart file and the printer only; the printer gets it after the user has made the
// printer ready.
void writeTitle(Console& console, ChartOutput& output, ChartState& state) {
  console.endLine();
  console.endLine();
  printAt(console, 15, "Enter Title of Chart : ");
  const std::string title = centredTitle(utf8ToCp437(console.readLine()));
  output.writeFileLine(title);
  output.writeFileLine(" ");
  if (!output.target().printer) return;
  console.endLine();
  printAt(console, 15, "Press any key when printer is ready ");
  console.readKey();
  for (const std::string& line : {std::string(), std::string(), std::string(), title, std::string()}) {
    output.writePrinterLine(line);
  }
  state.printerLineCount = 5;
}

// Prints the chosen ancestor, then each person of the line that the downward scan of the index meets.
// Returns whether the line was completed.
bool printLine(const Database& db, const AncestorIndex& index, ChartOutput& output, ChartState& state,
               const LineOfDescent& line) {
  state.currentNumber = line.ancestor.number;
  if (printDescentBlock(db, output, state, line.ancestor.rin) == DescentStep::kLineComplete) return true;
  for (uint64_t i = indexEntryCount(index); i >= 1; --i) {
    const IndexEntry entry = readIndexEntry(index, i);
    if (entry.number != state.currentNumber) continue;
    if (printDescentBlock(db, output, state, entry.rin) == DescentStep::kLineComplete) return true;
  }
  return false;
}

// The chart from its output question to its trailer; returns whether the line was completed.
bool printChart(Session& session, const Database& db, const AncestorIndex& index, const LineOfDescent& line,
                double descendantRin) {
  ChartState state;
  state.chosenDescendantRin = descendantRin;
  ChartOutput output(session, askOutputTarget(session), state.printerLineCount);
  output.createChartFile(session.dataFolder + kChartFileName);
  if (output.target().disk || output.target().printer) writeTitle(session.console, output, state);
  session.console.clear();
  if (!printLine(db, index, output, state, line)) {
    // No phrase and no trailer; what was printed still goes to the printer, and the chart file is closed.
    output.finish();
    return false;
  }
  writeRelationshipPhrase(output, state);
  writeChartTrailer(output);
  return true;
}

void reportNotADescendant(Console& console, double ancestorRin, double descendantRin) {
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Individual ", plainNumber(descendantRin), " is not a descendant of ",
                               plainNumber(ancestorRin)});
  console.endLine();
}

AfterDescendantChart askReenterOrQuit(Console& console) {
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"<", "R", ">e-enter or <", "Q", ">uit ? "});
  console.endLine();
  return waitForChoice(console, "RrQq") == 1 ? AfterDescendantChart::kChartTypeMenu
                                             : AfterDescendantChart::kAnotherRunOrQuit;
}

AfterDescendantChart chartLineOfDescent(Session& session, double ancestorRin, double descendantRin) {
  bool complete = false;
  {
    // The database files, the index and the chart file are closed before the closing question.
    const Database db = openDatabase(session.files, session.recovery, session.dataFolder);
    const AncestorIndex index = openAncestorIndex(session.files, session.recovery);
    if (std::optional<LineOfDescent> line = findLineOfDescent(index, ancestorRin, descendantRin)) {
      complete = printChart(session, db, index, *line, descendantRin);
    } else {
      reportNotADescendant(session.console, ancestorRin, descendantRin);
    }
  }
  if (complete) return AfterDescendantChart::kAnotherRunOrQuit;
  return askReenterOrQuit(session.console);
}

}  // namespace

bool descendsTo(double ancestorNumber, double descendantNumber) {
  // Numbers below 1 or not finite come only from a damaged index; halving them would never end.
  for (double m = ancestorNumber; m > descendantNumber && m >= 1 && std::isfinite(m);) {
    m = std::floor(m / 2);
    if (m == descendantNumber) return true;
  }
  return false;
}

std::optional<LineOfDescent> findLineOfDescent(const AncestorIndex& index, double ancestorRin,
                                               double descendantRin) {
  const uint64_t count = indexEntryCount(index);
  std::optional<double> descendantNumber;
  for (uint64_t i = 1; i <= count && !descendantNumber; ++i) {
    const IndexEntry entry = readIndexEntry(index, i);
    if (entry.rin == descendantRin) descendantNumber = entry.number;
  }
  if (!descendantNumber) return std::nullopt;
  for (uint64_t i = count; i >= 1; --i) {
    const IndexEntry entry = readIndexEntry(index, i);
    if (entry.rin != ancestorRin) continue;
    if (!descendsTo(entry.number, *descendantNumber)) return std::nullopt;
    return LineOfDescent{entry, *descendantNumber};
  }
  return std::nullopt;
}

std::string centredTitle(std::string_view title) {
  const int blanks = 38 - static_cast<int>(title.size() / 2);
  return std::string(static_cast<size_t>(std::max(blanks, 0)), ' ') + std::string(title);
}

AfterDescendantChart runDescendantChart(Session& session) {
  const double ancestorRin = selectIndividual(session, "Ancestor");
  session.console.clear();
  const double descendantRin = selectIndividual(session, "Descendant");
  return chartLineOfDescent(session, ancestorRin, descendantRin);
}

}  // namespace gorven
