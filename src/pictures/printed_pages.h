#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printing/printer.h"

namespace gorven {

// The lines of one printed sheet, in UTF-8, without their line ends.
using TextPage = std::vector<std::string>;

// Takes a chart's printer stream as the printer would and keeps the sheets it fills: a form feed starts
// a new sheet, a line feed a new line (the carriage return before it has nothing left to do); code page
// 437 text becomes UTF-8, and a line longer than the printer's 80 columns goes on in the next line, as the
// printer broke it. The old printer's control sequences, and every other control byte, are left out.
// Line ends after the last form feed only moved the paper and fill no sheet.
class PrintedPages : public Printer {
 public:
  Status checkReady() override { return Status::OK(); }
  void titleJob(std::string_view title) override { title_ = title; }
  Status write(std::string_view bytes) override;
  Status writeControl(std::string_view /*bytes*/) override { return Status::OK(); }
  // Ends the job: the sheets are complete.
  Status endJob() override;

  // The sheets of the jobs ended so far.
  const std::vector<TextPage>& pages() const { return pages_; }
  // The title of the last job given one.
  const std::string& title() const { return title_; }

 private:
  void endLine();
  void endPage();

  std::vector<TextPage> pages_;
  TextPage page_;
  std::string line_;
  int column_ = 0;
  std::string title_;
};

}  // namespace gorven
