#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/printing/printer.h"
#include "platform/terminal/console.h"

namespace gorven {

// Where the run goes after a chart: the another-run-or-quit question, or the chart-type menu again.
enum class AfterChart { kAnotherRunOrQuit, kChartTypeMenu };

// The two selections of a chart's output question; both are no when a chart starts.
struct OutputTarget {
  bool printer = false;
  bool disk = false;
};

// A piece of a console line: `text` (code page 437) in `colour`, from `column` of the current row, or at
// the cursor when `column` is 0.
struct ConsolePiece {
  int column = 0;
  Colour colour = kNormal;
  std::string text;
};
// The pieces of one console line in order; no pieces is an empty line.
using ConsoleLine = std::vector<ConsolePiece>;

// Whether a printer line adds 1 to the chart's PrinterLineCount.
enum class PageCount { kCounted, kUncounted };

// Sends a chart's lines, built once in code page 437, to the console (shown as Unicode), to the chart file
// (written as UTF-8, each line ending in CR LF) and to the printer (the code page 437 bytes and CR LF), as
// the OutputTarget selects. Before the chart's first printer byte the printer is checked for being ready.
// The file system and the printer resolve their own failures (a retried device fault sends the failed
// line again, whole).
class ChartOutput {
 public:
  // `printerLineCount` is the chart's PrinterLineCount: every counted line sent to the printer adds 1.
  ChartOutput(Console& console, FileSystem& files, Printer& printer, OutputTarget target,
              int& printerLineCount);
  // The printer lines alone, as the printer selection alone sends them, and nothing to the console: a
  // chart run through it tells what its printer job holds without showing or printing anything.
  ChartOutput(Printer& printer, int& printerLineCount);

  const OutputTarget& target() const { return target_; }
  // REQUIRES: an output that shows the chart on the console.
  Console& console() { return *console_; }

  // Creates the chart file `path` anew (replacing a file of that name) when the disk selection is yes.
  void createChartFile(const std::string& path);

  // One line to the console and to each selected target.
  void writeLine(std::string_view line, PageCount count = PageCount::kCounted);
  // One line to the chart file and to the printer, as selected; not to the console.
  void writeFileAndPrinterLine(std::string_view line);
  void writeConsoleLine(std::string_view line);
  // Prints the pieces, ends the line and leaves the console in the normal colour.
  void writeConsoleLine(const ConsoleLine& line);
  void writeFileLine(std::string_view line);
  void writePrinterLine(std::string_view line, PageCount count = PageCount::kCounted);
  // Raw control bytes for the printer, with no line end and not counted.
  void writePrinterBytes(std::string_view bytes);

  // Submits the chart's printer job when the printer selection is yes, and closes the chart file if one
  // was created.
  void finish();

 private:
  // `write` is Printer::write for printer lines, Printer::writeControl for control sequences.
  void sendToPrinter(std::string_view bytes, Status (Printer::*write)(std::string_view) = &Printer::write);

  Console* console_;  // null when nothing is shown
  FileSystem* files_;
  Printer& printer_;
  OutputTarget target_;
  int& printerLineCount_;
  std::unique_ptr<TextWriter> file_;
  bool printerChecked_ = false;
  // The line as the file or the printer takes it, in room reused from line to line.
  std::string converted_;
};

// Ends a chart on every selected target: an empty line and the trailer line; on the printer also the
// form-feed line and the reset bytes, after which the printer job is submitted; then the chart file is
// closed. The chart closes its database and index files when it returns.
void writeChartTrailer(ChartOutput& output);

}  // namespace gorven
