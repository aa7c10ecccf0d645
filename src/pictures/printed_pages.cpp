#include "pictures/printed_pages.h"

#include <algorithm>

#include "platform/base/cp437.h"

namespace gorven {

Status PrintedPages::write(std::string_view bytes) {
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      endLine();
    } else if (c == '\f') {
      endPage();
    } else if (byte >= 32 && byte != 127) {
      if (column_ == kPrinterColumns) endLine();
      appendUtf8(line_, cp437ToUnicode(byte));
      ++column_;
    }
  }
  return Status::OK();
}

Status PrintedPages::endJob() {
  if (!line_.empty()) endLine();
  const bool blank =
      std::all_of(page_.begin(), page_.end(), [](const std::string& line) { return line.empty(); });
  if (!blank) pages_.push_back(std::move(page_));
  page_.clear();
  return Status::OK();
}

void PrintedPages::endLine() {
  page_.push_back(std::move(line_));
  line_.clear();
  column_ = 0;
}

// The form feed ends the line it stands in: what came before it on the line is printed on the sheet it
// ejects.
void PrintedPages::endPage() {
  if (!line_.empty()) endLine();
  pages_.push_back(std::move(page_));
  page_.clear();
}

}  // namespace gorven
