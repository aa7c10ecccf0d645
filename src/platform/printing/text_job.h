#pragma once

#include <string>
#include <string_view>

#include "platform/printing/printer.h"

namespace gorven {

// A chart's printer lines as a plain text job for the spooler's text filter, which lays it out for
// whatever printer a queue drives. Code page 437 text becomes UTF-8; carriage returns, line feeds and form
// feeds stay, so the chart's pages are the printed sheets; every other control byte, and DEL, is left out,
// since only the old printer understood them. A line longer than kPrinterColumns is broken as the old
// printer broke it, before the character that no longer fits, so the wrap does not depend on the width the
// filter finds on the paper.
class TextJob {
 public:
  // Adds printer-line bytes: code page 437 text, line ends and form feeds.
  void add(std::string_view bytes);
  // The job's UTF-8 text. Line ends after the last form feed are left out: on the old printer they only
  // moved the paper, but the filter would print them on a sheet of their own.
  std::string text() const;
  bool empty() const { return text_.empty(); }
  void clear();

 private:
  std::string text_;
  int column_ = 0;
};

}  // namespace gorven
