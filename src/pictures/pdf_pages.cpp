/*
 * Builds sheets from chart text: characters gather in line_, endLine moves them into page_,
 * ejectSheet hands page_ to take_, and finish, called last, hands over what remains unless it is
 * blank.
 */
#include "pictures/pdf_pages.h"

#include <algorithm>
#include <utility>

#include "platform/base/cp437.h"

namespace gorven {

PdfPages::PdfPages()
    : ChartSink(ChartForm::kPrinter), take_([this](const TextPage& sheet) { pages_.push_back(sheet); }) {}

void PdfPages::writeLine(std::string_view line) {
  addText(line);
  endLine();
}

void PdfPages::endPage() {
  ejectSheet();
  // line_ is empty by now, so this gives the new sheet a blank first line.
  endLine();
}

void PdfPages::finish() {
  const bool blank =
      std::all_of(page_.begin(), page_.end(), [](const std::string& line) { return line.empty(); });
  if (!blank) take_(page_);
  page_.clear();
}

void PdfPages::addText(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const char32_t c = decodeUtf8(text, &at);
    const int control = controlCodeOf(c);
    if (control == '\n') {
      endLine();
    } else if (control == '\f') {
      ejectSheet();
    } else if (control < 0) {
      appendUtf8(line_, c);
    }
  }
}

void PdfPages::endLine() {
  page_.push_back(std::move(line_));
  // A moved-from string has no specified value, so it is cleared before reuse.
  line_.clear();
}

// What came before the form feed on its line is printed on the sheet it ejects.
void PdfPages::ejectSheet() {
  if (!line_.empty()) endLine();
  take_(page_);
  page_.clear();
}

std::vector<TextPage> printedSheets(std::string_view printerLines) {
  PdfPages pages;
  for (size_t start = 0; start < printerLines.size();) {
    // For "A\nB" the second search finds nothing, the minimum gives 3, and start becomes 4, which
    // ends the loop with B kept.
    const size_t end = std::min(printerLines.find('\n', start), printerLines.size());
    pages.writeLine(cp437ToUtf8(printerLines.substr(start, end - start)));
    start = end + 1;
  }
  pages.finish();
  return pages.pages();
}

}  // namespace gorven
