/*
 * Leads the user from two individuals to a chart of the line of descent between them. The line is
 * looked for before the output question, so a pair without one gets a message and no chart file is
 * created. With a line, the chosen targets become sinks, the title is asked when there is a disk
 * or printer target, and the sinks pass to the chart's output. Whether the chart was completed
 * decides how the dialogue ends.
 */
#include "dialogue/descendant_dialogue.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/descendant_chart.h"
#include "db/database.h"
#include "index/ancestor_index.h"
#include "index/entry_source.h"
#include "platform/base/cp437.h"
#include "platform/base/number_to_text.h"
#include "select/select_individual.h"
#include "ui/prompts.h"

namespace gorven {
namespace {

constexpr const char* kChartFileName = "descdat.txt";

void announceChartFile(Console& console, const std::string& dataFolder) {
  console.endLine();
  printAt(console, 15, "");
  // Only the name on the screen is converted to code page 437; the chart file is created under the
  // folder name as it was given.
  printKeyedQuestion(console, {"Disk File will be ", utf8ToCp437(dataFolder) + kChartFileName});
  console.endLine();
}

OutputTarget askOutputTarget(Console& console, const std::string& dataFolder) {
  console.endLine();
  printAt(console, 7, "");
  printKeyedQuestion(console, {"Send output to <", "D", ">isk file, <", "P", ">rinter, <", "B", ">oth, or <",
                               "N", ">either ? "});
  // The keys stand in pairs, so both cases of a letter give one number: 1 for D, 2 for P, 3 for B.
  // N falls to the default, which leaves both targets off.
  switch (waitForChoice(console, "DdPpBbNn")) {
    case 1:
      announceChartFile(console, dataFolder);
      return OutputTarget{false, true};
    case 2:
      return OutputTarget{true, false};
    case 3:
      announceChartFile(console, dataFolder);
      return OutputTarget{true, true};
    default:
      return OutputTarget{};
  }
}

// Asks for the title, and with the printer selected waits until the user has made the printer ready. The
// title keeps the letters code page 437 has; each other character becomes "?".
std::string askTitle(Console& console, const OutputTarget& target) {
  console.endLine();
  console.endLine();
  printAt(console, 15, "Enter Title of Chart : ");
  std::string title = cp437ToUtf8(utf8ToCp437(console.readLine()));
  if (target.printer) {
    console.endLine();
    printAt(console, 15, "Press any key when printer is ready ");
    console.readKey();
  }
  return title;
}

// The chart from its output question to its trailer; returns whether the line was completed.
bool askAndPrintChart(Console& console, CheckedFileSystem& files, CheckedPrinter& printer,
                      const std::string& dataFolder, const Database& db, EntrySource& entries,
                      const LineOfDescent& line, Rin descendantRin) {
  const OutputTarget target = askOutputTarget(console, dataFolder);
  // With the disk selected, this creates the chart file, before the title is asked.
  std::vector<std::unique_ptr<ChartSink>> sinks =
      chartSinks(console, files, printer, target, dataFolder + kChartFileName);
  std::string title;
  // A chart for the screen alone is not asked for a title and gets an empty one.
  if (target.disk || target.printer) title = askTitle(console, target);
  console.clear();
  // The output takes over the sinks, which therefore end with this function, before the caller's
  // closing question.
  ChartOutput output(std::move(sinks));
  return printDescentChart(db, entries, output, line, descendantRin, title);
}

void reportNotADescendant(Console& console, Rin ancestorRin, Rin descendantRin) {
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"Individual ", plainNumber(descendantRin.value()), " is not a descendant of ",
                               plainNumber(ancestorRin.value())});
  console.endLine();
}

AfterChart askReenterOrQuit(Console& console) {
  console.endLine();
  printAt(console, 15, "");
  printKeyedQuestion(console, {"<", "R", ">e-enter or <", "Q", ">uit ? "});
  console.endLine();
  return waitForChoice(console, "RrQq") == 1 ? AfterChart::kChartTypeMenu : AfterChart::kAnotherRunOrQuit;
}

}  // namespace

AfterChart runDescendantChart(Console& console, CheckedFileSystem& files, CheckedPrinter& printer,
                              const std::string& dataFolder) {
  console.clear();
  const Rin ancestorRin = selectIndividual(console, files, dataFolder, "Ancestor");
  console.clear();
  const Rin descendantRin = selectIndividual(console, files, dataFolder, "Descendant");
  // Stays false both when there is no line and when the chart reports that its line was not
  // completed; either way the user is offered to re-enter.
  bool complete = false;
  {
    // The database files, the index and the chart file are closed before the closing question.
    const Database db = openDatabase(files, dataFolder);
    const AncestorIndex index = openAncestorIndex(files);
    IndexFileEntries entries(index);
    if (std::optional<LineOfDescent> line = findLineOfDescent(entries, ancestorRin, descendantRin)) {
      complete = askAndPrintChart(console, files, printer, dataFolder, db, entries, *line, descendantRin);
    } else {
      reportNotADescendant(console, ancestorRin, descendantRin);
    }
  }
  if (complete) return AfterChart::kAnotherRunOrQuit;
  return askReenterOrQuit(console);
}

}  // namespace gorven
