/*
 * Fans each chart line out to the console, the chart file and the printer, passing over a target
 * that is absent or not selected. File lines, printer lines and the job title are all built in one
 * shared string, so its content lasts for a single call. finish() comes after the last line,
 * because it ends the printer job and lets go of the file.
 */
#include "charts/chart_output.h"

#include <algorithm>

#include "platform/base/cp437.h"

namespace gorven {
namespace {

constexpr std::string_view kTrailerLine = "     Created by GORVEN.EXE - genealogy charts for the terminal";
constexpr std::string_view kFormFeedLine = "\f";
// DC2 ends condensed print; ESC 'l' 0 puts the left margin back to column 0.
constexpr std::string_view kPrinterReset[] = {"\x12", std::string_view("\x1b\x6c\x00", 3)};

}  // namespace

ChartOutput::ChartOutput(Console* console, OutputTarget target, CheckedPrinter* printer)
    : console_(console), target_(target), printer_(printer) {}

void ChartOutput::useChartFile(std::unique_ptr<CheckedTextWriter> file) { file_ = std::move(file); }

void createChartFile(ChartOutput& output, CheckedFileSystem& files, const std::string& path) {
  if (output.target().disk) output.useChartFile(files.createTextFile(path));
}

void ChartOutput::writeLine(std::string_view line, PageCount count) {
  writeConsoleLine(line);
  writeFileLine(line);
  writePrinterLine(line, count);
}

void ChartOutput::writeFileAndPrinterLine(std::string_view line) {
  writeFileLine(line);
  writePrinterLine(line);
}

void ChartOutput::writeConsoleLine(std::string_view line) {
  if (console_ == nullptr) return;
  console_->print(line);
  console_->endLine();
}

void ChartOutput::writeConsoleLine(const ConsoleLine& line) {
  if (console_ == nullptr) return;
  for (const ConsolePiece& piece : line) {
    console_->setColour(piece.colour);
    if (piece.column > 0) {
      printAt(*console_, piece.column, piece.text);
    } else {
      console_->print(piece.text);
    }
  }
  console_->setColour(kNormal);
  console_->endLine();
}

void ChartOutput::writeFileLine(std::string_view line) {
  if (file_ == nullptr) return;
  converted_.clear();
  appendCp437AsUtf8(converted_, line);
  file_->writeLine(converted_);
}

void ChartOutput::writePrinterLine(std::string_view line, PageCount count) {
  if (!target_.printer) return;
  // Counting comes before the null test, so page breaks fall at the same lines whether or not a
  // printer is given.
  printerPagesEnded_ += static_cast<uint64_t>(std::count(line.begin(), line.end(), '\f'));
  if (count == PageCount::kCounted) ++printerLinesOnPage_;
  if (printer_ == nullptr) return;
  converted_ = line;
  converted_ += "\r\n";
  sendToPrinter(converted_);
}

void ChartOutput::writePrinterBytes(std::string_view bytes) {
  if (target_.printer && printer_ != nullptr) sendToPrinter(bytes, &CheckedPrinter::writeControl);
}

void ChartOutput::titlePrinterJob(std::string_view title) {
  if (!target_.printer || printer_ == nullptr) return;
  converted_.clear();
  for (size_t start = title.find_first_not_of(' '); start != std::string_view::npos;) {
    // For the last word find() gives npos, which min() turns into the title's length. "  My  Chart
    // " comes out as "My Chart".
    const size_t end = std::min(title.find(' ', start), title.size());
    if (!converted_.empty()) converted_ += ' ';
    appendCp437AsUtf8(converted_, title.substr(start, end - start));
    start = title.find_first_not_of(' ', end);
  }
  printer_->titleJob(converted_);
}

void ChartOutput::sendToPrinter(std::string_view bytes, void (CheckedPrinter::*write)(std::string_view)) {
  // Both callers have tested printer_ for null. The flag is set after checkReady() returns, so a
  // check that throws is made again before the next bytes.
  if (!printerChecked_) {
    printer_->checkReady();
    printerChecked_ = true;
  }
  (printer_->*write)(bytes);
}

void ChartOutput::finish() {
  if (target_.printer && printer_ != nullptr) printer_->endJob();
  if (file_ != nullptr) {
    file_->close();
    // Without the writer, later file lines do nothing and a second finish() does not close the
    // file again.
    file_.reset();
  }
}

void writeChartTrailer(ChartOutput& output) {
  output.writeLine("");
  output.writeLine(kTrailerLine);
  output.writePrinterLine(kFormFeedLine);
  // The last sequence ends in a zero byte, which is sent because its view was made with an
  // explicit length of 3.
  for (std::string_view bytes : kPrinterReset) output.writePrinterBytes(bytes);
  output.finish();
}

}  // namespace gorven
