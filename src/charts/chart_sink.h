#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/console.h"

namespace gorven {

// The three forms a chart is written in: the screen, the chart file, and the printed pages (page breaks,
// page headers, the old printer's control sequences). The charts build a line once for every form that
// shows it alike, and apart where the forms differ.
enum class ChartForm { kScreen, kFile, kPrinter };

// A piece of a screen line: `text` (UTF-8) in `colour`, from `column` of the current row, or at the cursor
// when `column` is 0.
struct ConsolePiece {
  int column = 0;
  Colour colour = kNormal;
  std::string text;
};
// The pieces of one screen line in order; no pieces is an empty line.
using ConsoleLine = std::vector<ConsolePiece>;

// One place a chart goes (the screen, a text file, the printer, the pages of a PDF), which takes one of the
// chart's forms: it is told that form's lines (UTF-8, without their line ends) and, for the printed pages,
// their page breaks, control sequences and title, and at the end that the chart is done. Each converts
// the lines for its device. What it cannot write goes to the failure policy of its platform file or
// printer, which retries or throws.
class ChartSink {
 public:
  explicit ChartSink(ChartForm form) : form_(form) {}
  virtual ~ChartSink() = default;
  ChartSink(const ChartSink&) = delete;
  ChartSink& operator=(const ChartSink&) = delete;

  ChartForm form() const { return form_; }

  virtual void writeLine(std::string_view line) = 0;
  // A screen line placed at columns and in colours. A sink without either takes the texts one after the
  // other, as one line.
  virtual void writePieces(const ConsoleLine& line);
  // Printed pages: the form-feed line. The old printer ejected the sheet at the form feed, and the line end
  // after it moved one line down the next sheet, which so begins with an empty line.
  virtual void endPage() {}
  // Printed pages: a control sequence of the old printer (set-up and reset codes).
  virtual void writeControl(std::string_view /*bytes*/) {}
  // Printed pages: the title of the job (UTF-8), as a spooler lists it or a PDF is titled.
  virtual void titleJob(std::string_view /*title*/) {}
  // The chart is done, or ends early: what was written is handed on, whole.
  virtual void finish() {}

 private:
  ChartForm form_;
};

}  // namespace gorven
