#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_sink.h"

namespace gorven {

// The lines of one printed sheet, in UTF-8, without their line ends.
using TextPage = std::vector<std::string>;

// The printed pages as the sheets of a PDF, in UTF-8: each line goes on the sheet as the old printer
// printed it, but whole, also where it is longer than the printer's 80 columns (which broke it mid-word):
// its sheet is set in the size that fits it. A page break starts a new sheet (whose first line is the one
// the line end after the form feed moved past). A control code in a line's text (shown by its graphic
// form, as a damaged name's) does what it did on the old printer, which got the code itself: a form feed
// ejects the sheet there, a line feed starts a new line, and every other one is left out, as are the
// control sequences. A sheet left blank after the last page break only moved the paper and is no sheet of
// the chart.
class PdfPages final : public ChartSink {
 public:
  // Takes each sheet once it is full, the last when the pages are finished.
  using SheetTaker = std::function<void(const TextPage& sheet)>;

  // The sheets kept, for pages().
  PdfPages();
  // The sheets handed to `take` as they are filled, none of them kept.
  explicit PdfPages(SheetTaker take) : ChartSink(ChartForm::kPrinter), take_(std::move(take)) {}
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;

  void writeLine(std::string_view line) override;
  void endPage() override;
  void titleJob(std::string_view title) override { title_ = title; }
  // The sheets are complete.
  void finish() override;

  // The sheets of the chart, once it is done, when they are kept.
  const std::vector<TextPage>& pages() const { return pages_; }
  // The title the chart gave its job; empty when it gave none.
  const std::string& title() const { return title_; }

 private:
  // The text of a line, without its line end.
  void addText(std::string_view text);
  void endLine();
  void ejectSheet();

  SheetTaker take_;
  std::vector<TextPage> pages_;
  TextPage page_;
  std::string line_;
  std::string title_;
};

// The sheets the old printer filled with the code page 437 bytes of a text job (printer lines with their
// line ends, form feeds; no control sequences), as PdfPages sets them; a last line without its line end is
// a line.
std::vector<TextPage> printedSheets(std::string_view printerLines);

}  // namespace gorven
