#include <cmath>
#include <initializer_list>
#include <string_view>

#include "app/keyed_prompt.h"
#include "charts/ahnentafel_lines.h"
#include "charts/chart_output.h"
#include "charts/chart_trailer.h"
#include "charts/charts.h"
#include "charts/person_block.h"
#include "db/database.h"
#include "index/index_file.h"

namespace gorven {
namespace {

constexpr const char* kChartFileName = "AHNENTAF.TXT";
// Generation 53 holds at most the number 2^52, which is never listed.
constexpr int kLastGeneration = 52;
// ESC ':', then ESC 'l' 10 and ESC 'Q' 90: the left margin at column 10, the right one at column 90.
constexpr std::string_view kPrinterSetUp[] = {"\x1b\x3a", "\x1b\x6c\x0a", "\x1b\x51\x5a"};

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

void writeHeading(ChartOutput& output) {
  const std::string heading = ahnentafelHeading();
  const std::string firstGeneration = generationHeading(1, HeadingForm::kPadded);
  for (std::string_view bytes : kPrinterSetUp) output.writePrinterBytes(bytes);
  for (const std::string& line :
       {std::string(), std::string(), std::string(), heading, std::string(), firstGeneration}) {
    output.writePrinterLine(line);
  }
  for (const std::string& line : {heading, std::string(), generationHeading(1, HeadingForm::kUnpadded)}) {
    output.writeFileLine(line);
  }
  for (const std::string& line : {heading, std::string(), firstGeneration}) output.writeConsoleLine(line);
}

// The empty line before a generation heading is not counted on the printer page.
void writeGenerationHeading(ChartOutput& output, int generation) {
  output.writeLine("", PageCount::kUncounted);
  output.writeLine(generationHeading(generation, HeadingForm::kPadded));
}

// Generation G holds the numbers from 2^(G-1) to 2^G - 1. An entry beyond a gap in the numbers advances the
// generation once and is not listed.
void listIndex(const Database& db, const AncestorIndex& index, ChartOutput& output, ChartState& state) {
  int generation = 1;
  const uint64_t count = indexEntryCount(index);
  for (uint64_t i = 1; i <= count; ++i) {
    const IndexEntry entry = readIndexEntry(index, i);
    if (entry.number >= std::ldexp(1.0, generation)) {
      if (generation == kLastGeneration) return;
      ++generation;
      writeGenerationHeading(output, generation);
    }
    if (entry.number < std::ldexp(1.0, generation)) printAhnentafelBlock(db, output, state, entry);
  }
}

}  // namespace

void runAhnentafelChart(Session& session) {
  ChartState state;
  ChartOutput output(session, askOutputTarget(session.console), state.printerLineCount);
  const Database db = openDatabase(session.files, session.recovery, session.dataFolder);
  const AncestorIndex index = openAncestorIndex(session.files, session.recovery);
  output.createChartFile(session.dataFolder + kChartFileName);
  session.console.clear();
  writeHeading(output);
  listIndex(db, index, output, state);
  output.writeLine("");
  output.writeLine(ahnentafelEndLine());
  writeChartTrailer(output);
}

}  // namespace gorven
