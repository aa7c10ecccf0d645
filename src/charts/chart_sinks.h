#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "charts/chart_sink.h"
#include "platform/files/checked_files.h"
#include "platform/printing/checked_printer.h"
#include "platform/terminal/console.h"

namespace gorven {

// The chart's screen on the console, a code page 437 device: each line is turned into code page 437 there.
class ScreenSink final : public ChartSink {
 public:
  // `console` must outlive this.
  explicit ScreenSink(Console& console) : ChartSink(ChartForm::kScreen), console_(console) {}

  void writeLine(std::string_view line) override;
  // Prints the pieces, ends the line and leaves the console in the normal colour.
  void writePieces(const ConsoleLine& line) override;

 private:
  // Prints `text` converted.
  void print(std::string_view text);

  Console& console_;
  // The text as the console takes it, in room reused from line to line.
  std::string converted_;
};

// The chart file: its lines as they are, in UTF-8, each ending in CR LF; closed when the chart is done.
// The file carries out each line until it succeeds.
class ChartFileSink final : public ChartSink {
 public:
  explicit ChartFileSink(std::unique_ptr<CheckedTextWriter> file)
      : ChartSink(ChartForm::kFile), file_(std::move(file)) {}

  void writeLine(std::string_view line) override { file_->writeLine(line); }
  void finish() override { file_->close(); }

 private:
  std::unique_ptr<CheckedTextWriter> file_;
};

// The printed pages on the printer: each line in code page 437, the old printer's bytes, and CR LF, a form
// feed for each
// page break, the control sequences as they come; the job is submitted when the chart is done. Before the
// first byte the printer is checked for being ready. The printer carries out each line until it succeeds
// (a retried device fault sends the failed line again, whole).
class PrinterSink final : public ChartSink {
 public:
  // `printer` must outlive this.
  explicit PrinterSink(CheckedPrinter& printer) : ChartSink(ChartForm::kPrinter), printer_(printer) {}

  void writeLine(std::string_view line) override;
  void endPage() override;
  void writeControl(std::string_view bytes) override;
  void titleJob(std::string_view title) override { printer_.titleJob(title); }
  void finish() override { printer_.endJob(); }

 private:
  // `write` is CheckedPrinter::write for printer lines, CheckedPrinter::writeControl for control
  // sequences.
  void send(std::string_view bytes, void (CheckedPrinter::*write)(std::string_view) = &CheckedPrinter::write);

  CheckedPrinter& printer_;
  bool checked_ = false;
  // The line with its line end, in room reused from line to line.
  std::string line_;
};

// The printed pages counted, not printed: the sheets the printer would eject, at each page break and at
// each form feed a line's text shows (a damaged name's, which the printer gets as the control code).
class PageCounter final : public ChartSink {
 public:
  PageCounter() : ChartSink(ChartForm::kPrinter) {}

  void writeLine(std::string_view line) override;
  void endPage() override { ++pages_; }

  uint64_t pages() const { return pages_; }

 private:
  uint64_t pages_ = 0;
};

}  // namespace gorven
