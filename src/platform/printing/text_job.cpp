/*
 * Translates printer bytes one at a time, with column_ carried from one add() to the next, so that
 * a line split between calls wraps as a whole one does.
 */
#include "platform/printing/text_job.h"

#include "platform/base/cp437.h"

namespace gorven {

void TextJob::add(std::string_view bytes) {
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r' || c == '\n' || c == '\f') {
      text_ += c;
      column_ = 0;
    } else if (byte >= 32 && byte != 127) {
      // Tested before adding, so 80 characters stay unbroken and the 81st opens a new line.
      if (column_ == kPrinterColumns) {
        text_ += "\r\n";
        column_ = 0;
      }
      appendUtf8(text_, cp437ToUnicode(byte));
      ++column_;
    }
  }
}

std::string TextJob::text() const {
  const size_t last = text_.find_last_not_of("\r\n");
  if (last != std::string::npos && text_[last] == '\f') return text_.substr(0, last + 1);
  return text_;
}

void TextJob::clear() {
  text_.clear();
  column_ = 0;
}

}  // namespace gorven
