#include "dialogue/ahnentafel_dialogue.h"

#include <cstdint>
#include <string_view>

#include "charts/ahnentafel_chart.h"
#include "db/database.h"
#include "index/ancestor_index.h"
#include "index/entry_source.h"
#include "platform/base/number_to_text.h"
#include "ui/prompts.h"

namespace gorven {
namespace {

constexpr const char* kChartFileName = "AHNENTAF.TXT";
// A printer job of more pages is printed only when the user says so.
constexpr uint64_t kPagesPrintedUnasked = 100;

// Any key answers; a key that is none of P, D, B and N selects neither target.
OutputTarget askOutputTarget(Console& console) {
  console.clear();
  console.endLine();
  console.endLine();
  console.moveTo(console.row(), 10);
  printKeyedQuestion(
      console, {"Output to <", "P", ">rinter, <", "D", ">isk file, <", "B", ">oth, or <", "N", ">either ? "});
  console.endLine();
  const std::string key = console.readKey();
  constexpr std::string_view kTargetKeys = "PpDdBb";
  constexpr OutputTarget kTargets[] = {{true, false}, {false, true}, {true, true}};
  const size_t position = key.size() == 1 ? kTargetKeys.find(key[0]) : std::string_view::npos;
  return position == std::string_view::npos ? OutputTarget{} : kTargets[position / 2];
}

// Below the output question: the number of pages the chart will print, and for a long job the question
// whether to print it. Returns whether the chart goes to the printer.
bool confirmPrinting(Console& console, uint64_t pages) {
  console.endLine();
  printAt(console, 10,
          "The chart will print on " + groupedCount(pages) + (pages == 1 ? " page." : " pages."));
  console.endLine();
  if (pages <= kPagesPrintedUnasked) return true;
  console.endLine();
  printAt(console, 10, "");
  printKeyedQuestion(console, {"Print it <", "Y", ">es, or <", "N", ">o and go on without the printer ? "});
  console.endLine();
  return waitForChoice(console, "YyNn") == 1;
}

}  // namespace

AfterChart runAhnentafelChart(Console& console, CheckedFileSystem& files, CheckedPrinter& printer,
                              const std::string& dataFolder) {
  OutputTarget target = askOutputTarget(console);
  const Database db = openDatabase(files, dataFolder);
  const AncestorIndex index = openAncestorIndex(files);
  IndexFileEntries entries(index);
  if (target.printer) target.printer = confirmPrinting(console, countAhnentafelPages(db, entries));
  ChartOutput output(chartSinks(console, files, printer, target, dataFolder + kChartFileName));
  console.clear();
  printAhnentafelChart(db, entries, output);
  return AfterChart::kAnotherRunOrQuit;
}

}  // namespace gorven
