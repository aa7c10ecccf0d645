#include "charts/chart_sinks.h"

#include <algorithm>

#include "platform/base/cp437.h"

namespace gorven {

void ScreenSink::writeLine(std::string_view line) {
  console_.print(line);
  console_.endLine();
}

void ScreenSink::writePieces(const ConsoleLine& line) {
  for (const ConsolePiece& piece : line) {
    console_.setColour(piece.colour);
    if (piece.column > 0) {
      printAt(console_, piece.column, piece.text);
    } else {
      console_.print(piece.text);
    }
  }
  console_.setColour(kNormal);
  console_.endLine();
}

void ChartFileSink::writeLine(std::string_view line) {
  converted_.clear();
  appendCp437AsUtf8(converted_, line);
  file_->writeLine(converted_);
}

void ChartFileSink::finish() { file_->close(); }

void PrinterSink::writeLine(std::string_view line) {
  line_ = line;
  line_ += "\r\n";
  send(line_);
}

void PrinterSink::endPage() { send("\f\r\n"); }

void PrinterSink::writeControl(std::string_view bytes) { send(bytes, &CheckedPrinter::writeControl); }

void PrinterSink::send(std::string_view bytes, void (CheckedPrinter::*write)(std::string_view)) {
  if (!checked_) {
    printer_.checkReady();
    checked_ = true;
  }
  (printer_.*write)(bytes);
}

void PageCounter::writeLine(std::string_view line) {
  pages_ += static_cast<uint64_t>(std::count(line.begin(), line.end(), '\f'));
}

}  // namespace gorven
