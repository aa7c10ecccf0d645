#include "charts/chart_output.h"

#include "platform/cp437.h"

namespace gorven {

ChartOutput::ChartOutput(Session& session, OutputTarget target, int& printerLineCount)
    : session_(session), target_(target), printerLineCount_(printerLineCount) {}

void ChartOutput::createChartFile(const std::string& path) {
  if (!target_.disk) return;
  session_.recovery.perform([&] { return session_.files.createTextFile(path, &file_); });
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
  session_.console.print(line);
  session_.console.endLine();
}

void ChartOutput::writeConsoleLine(const ConsoleLine& line) {
  Console& console = session_.console;
  for (const ConsolePiece& piece : line) {
    console.setColour(piece.colour);
    if (piece.column > 0) {
      printAt(console, piece.column, piece.text);
    } else {
      console.print(piece.text);
    }
  }
  console.setColour(kNormal);
  console.endLine();
}

void ChartOutput::writeFileLine(std::string_view line) {
  if (file_ == nullptr) return;
  const std::string text = cp437ToUtf8(line);
  session_.recovery.perform([&] { return file_->writeLine(text); });
}

void ChartOutput::writePrinterLine(std::string_view line, PageCount count) {
  if (!target_.printer) return;
  std::string bytes(line);
  bytes += "\r\n";
  sendToPrinter(bytes);
  if (count == PageCount::kCounted) ++printerLineCount_;
}

void ChartOutput::writePrinterBytes(std::string_view bytes) {
  if (!target_.printer) return;
  sendToPrinter(bytes, &Printer::writeControl);
}

void ChartOutput::sendToPrinter(std::string_view bytes, Status (Printer::*write)(std::string_view)) {
  Printer& printer = session_.printer;
  if (!printerChecked_) {
    session_.recovery.perform([&] { return printer.checkReady(); });
    printerChecked_ = true;
  }
  session_.recovery.perform([&] { return (printer.*write)(bytes); });
}

void ChartOutput::finish() {
  if (target_.printer) session_.recovery.perform([&] { return session_.printer.endJob(); });
  if (file_ != nullptr) {
    session_.recovery.perform([&] { return file_->close(); });
    file_.reset();
  }
}

}  // namespace gorven
