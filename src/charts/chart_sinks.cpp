/*
 * Converts chart lines from UTF-8 to code page 437 for the console and the printer, and counts
 * pages by form feeds. The screen and printer sinks each reuse one buffer, cleared before every
 * conversion.
 */
#include "charts/chart_sinks.h"

#include "platform/base/cp437.h"

namespace gorven {

void ScreenSink::print(std::string_view text) {
  converted_.clear();
  appendUtf8AsCp437(converted_, text);
  console_.print(converted_);
}

void ScreenSink::writeLine(std::string_view line) {
  print(line);
  console_.endLine();
}

void ScreenSink::writePieces(const ConsoleLine& line) {
  for (const ConsolePiece& piece : line) {
    console_.setColour(piece.colour);
    // The text here is empty because the piece itself must go through print to be converted.
    if (piece.column > 0) printAt(console_, piece.column, "");
    print(piece.text);
  }
  console_.setColour(kNormal);
  console_.endLine();
}

void PrinterSink::writeLine(std::string_view line) {
  line_.clear();
  appendUtf8AsCp437(line_, line);
  line_ += "\r\n";
  send(line_);
}

void PrinterSink::endPage() { send("\f\r\n"); }

void PrinterSink::writeControl(std::string_view bytes) { send(bytes, &CheckedPrinter::writeControl); }

void PrinterSink::send(std::string_view bytes, void (CheckedPrinter::*write)(std::string_view)) {
  // Checked once, before the first bytes; if the check throws, checked_ stays false and the next
  // send checks again.
  if (!checked_) {
    printer_.checkReady();
    checked_ = true;
  }
  (printer_.*write)(bytes);
}

void PageCounter::writeLine(std::string_view line) {
  static const std::string kFormFeed = cp437ToUtf8("\f");
  for (size_t at = line.find(kFormFeed); at != std::string_view::npos; at = line.find(kFormFeed, at + 1)) {
    ++pages_;
  }
}

}  // namespace gorven
