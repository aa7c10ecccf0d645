/*
 * Hands each chart line to the sinks of the forms it is for and keeps the line count of the
 * current printed page. The constructor sorts the sinks by form once, and the writing methods then
 * go through one form's list, where an empty list simply writes nothing. Printer lines also pass
 * the counter, whose value lets a chart decide when to end its page.
 */
#include "charts/chart_output.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace gorven {
namespace {

constexpr std::string_view kTrailerLine = "     Created by GORVEN.EXE - genealogy charts for the terminal";
// DC2 ends condensed print; ESC 'l' 0 puts the left margin back to column 0.
constexpr std::string_view kPrinterReset[] = {"\x12", std::string_view("\x1b\x6c\x00", 3)};

// A braced list would have to copy the unique_ptr, which cannot be copied, so the sink is moved
// in.
std::vector<std::unique_ptr<ChartSink>> listOf(std::unique_ptr<ChartSink> sink) {
  std::vector<std::unique_ptr<ChartSink>> sinks;
  sinks.push_back(std::move(sink));
  return sinks;
}

}  // namespace

ChartOutput::ChartOutput(std::vector<std::unique_ptr<ChartSink>> sinks) : sinks_(std::move(sinks)) {
  // Reads the member, since the parameter has been moved from. byForm_ only borrows these
  // pointers; sinks_ owns the sinks and must keep them as long as the output is used.
  for (const std::unique_ptr<ChartSink>& sink : sinks_)
    byForm_[static_cast<size_t>(sink->form())].push_back(sink.get());
}

ChartOutput::ChartOutput(std::unique_ptr<ChartSink> sink) : ChartOutput(listOf(std::move(sink))) {}

void ChartOutput::write(ChartForm form, std::string_view line) {
  for (ChartSink* sink : sinksOf(form)) sink->writeLine(line);
}

void ChartOutput::countPrinterLine(PageCount count) {
  if (count == PageCount::kCounted && takes(ChartForm::kPrinter)) ++printerLinesOnPage_;
}

void ChartOutput::writeLine(std::string_view line, PageCount count) {
  write(ChartForm::kScreen, line);
  write(ChartForm::kFile, line);
  writePrinterLine(line, count);
}

void ChartOutput::writeFileAndPrinterLine(std::string_view line) {
  write(ChartForm::kFile, line);
  writePrinterLine(line);
}

void ChartOutput::writeScreenLine(std::string_view line) { write(ChartForm::kScreen, line); }

void ChartOutput::writeScreenLine(const ConsoleLine& line) {
  for (ChartSink* sink : sinksOf(ChartForm::kScreen)) sink->writePieces(line);
}

void ChartOutput::writeFileLine(std::string_view line) { write(ChartForm::kFile, line); }

void ChartOutput::writePrinterLine(std::string_view line, PageCount count) {
  countPrinterLine(count);
  write(ChartForm::kPrinter, line);
}

void ChartOutput::endPrinterPage() {
  countPrinterLine(PageCount::kCounted);
  for (ChartSink* sink : sinksOf(ChartForm::kPrinter)) sink->endPage();
}

void ChartOutput::writePrinterControl(std::string_view bytes) {
  for (ChartSink* sink : sinksOf(ChartForm::kPrinter)) sink->writeControl(bytes);
}

void ChartOutput::titlePrinterJob(std::string_view title) {
  if (!takes(ChartForm::kPrinter)) return;
  std::string words;
  for (size_t start = title.find_first_not_of(' '); start != std::string_view::npos;) {
    // The last word has no blank after it: find gives npos, which min turns into the title's size,
    // and the next search then ends the loop. "  Chart  of ANN " becomes "Chart of ANN".
    const size_t end = std::min(title.find(' ', start), title.size());
    if (!words.empty()) words += ' ';
    words += title.substr(start, end - start);
    start = title.find_first_not_of(' ', end);
  }
  for (ChartSink* sink : sinksOf(ChartForm::kPrinter)) sink->titleJob(words);
}

// The printed pages go first, so that a printer that cannot take the job, and the user's abort then, leave
// the chart file as it was.
void ChartOutput::finish() {
  for (ChartForm form : {ChartForm::kPrinter, ChartForm::kFile, ChartForm::kScreen}) {
    for (ChartSink* sink : sinksOf(form)) sink->finish();
  }
}

void writeChartTrailer(ChartOutput& output) {
  output.writeLine("");
  output.writeLine(kTrailerLine);
  // The form feed goes out before the reset codes, and both before finish, which hands the job on.
  output.endPrinterPage();
  for (std::string_view bytes : kPrinterReset) output.writePrinterControl(bytes);
  output.finish();
}

}  // namespace gorven
