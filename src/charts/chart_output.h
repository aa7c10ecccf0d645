#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/checked_files.h"
#include "platform/printing/checked_printer.h"
#include "platform/terminal/console.h"

namespace gorven {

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
// The file and the printer carry out each line until it succeeds (a retried device fault sends the failed
// line again, whole). The output also counts the lines on the current printer page, by which the charts
// end their pages, and the pages ended.
class ChartOutput {
 public:
  // Shows the chart on `console` when one is given, and sends it to `printer` when the printer is
  // selected; with the printer selected but none given, the printer's lines and pages are counted and sent
  // nowhere. The chart file is given by useChartFile.
  ChartOutput(Console* console, OutputTarget target, CheckedPrinter* printer);

  const OutputTarget& target() const { return target_; }

  // From now on the file lines go to `file`, which finish() closes. REQUIRES: the disk selection is yes.
  void useChartFile(std::unique_ptr<CheckedTextWriter> file);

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
  // The title of the chart's printer job (code page 437), when the printer is selected: the words of
  // `title` apart by one blank each, as the spooler lists the job.
  void titlePrinterJob(std::string_view title);

  // The lines on the current printer page (the chart's PrinterLineCount): each counted printer line adds 1.
  int printerLinesOnPage() const { return printerLinesOnPage_; }
  // A new printer page has begun with `lines` lines on it.
  void startPrinterPage(int lines) { printerLinesOnPage_ = lines; }
  // The printer pages ended so far: the form feeds sent.
  uint64_t printerPagesEnded() const { return printerPagesEnded_; }

  // Submits the chart's printer job when the printer selection is yes, and closes the chart file if one
  // was given.
  void finish();

 private:
  // `write` is CheckedPrinter::write for printer lines, CheckedPrinter::writeControl for control
  // sequences.
  void sendToPrinter(std::string_view bytes,
                     void (CheckedPrinter::*write)(std::string_view) = &CheckedPrinter::write);

  Console* console_;
  OutputTarget target_;
  CheckedPrinter* printer_;
  std::unique_ptr<CheckedTextWriter> file_;
  int printerLinesOnPage_ = 0;
  uint64_t printerPagesEnded_ = 0;
  bool printerChecked_ = false;
  // The line as the file or the printer takes it, in room reused from line to line.
  std::string converted_;
};

// Creates the chart file `path` anew for `output` (replacing a file of that name, whole, when the chart is
// done) when the disk selection is yes.
void createChartFile(ChartOutput& output, CheckedFileSystem& files, const std::string& path);

// Ends a chart on every selected target: an empty line and the trailer line; on the printer also the
// form-feed line and the reset bytes, after which the printer job is submitted; then the chart file is
// closed. The chart closes its database and index files when it returns.
void writeChartTrailer(ChartOutput& output);

}  // namespace gorven
