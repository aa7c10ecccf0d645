#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gorven {

// One line of a GEDCOM file, "LEVEL [@XREF@] TAG [VALUE]", its parts seen in the text it was read from.
struct GedcomLine {
  size_t number = 0;       // the line's number in the file, from 1
  int level = 0;           // 0 to 99
  std::string_view xref;   // the cross-reference between its "@"s; empty when there is none
  std::string_view tag;    // letters, digits and "_"
  std::string_view value;  // everything after the blank that follows the tag, as it stands
  // Empty for a GEDCOM line; otherwise why the line is none, and the parts above mean nothing.
  std::string_view fault;
};

// The lines of a GEDCOM file's text (UTF-8), one after the other. A line ends in CR, LF, CR LF or LF CR,
// as the standard allows; blanks and tabs before the level are skipped, as the older standard allows; an
// empty line is skipped, but counted.
class GedcomLineReader {
 public:
  explicit GedcomLineReader(std::string_view text) : text_(text) {}

  // Reads the next line that is not empty into `line`; false at the end of the text.
  bool next(GedcomLine* line);
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  size_t number_ = 0;
};

// The cross-reference a value points to ("@F12@" gives "F12"); none for a value that is no pointer,
// GEDCOM 7.0's "@VOID@" (which points nowhere on purpose) and a date's calendar escape ("@#DJULIAN@")
// among them.
std::optional<std::string_view> pointerOf(std::string_view value);

// A line value as text: every "@@" one "@" (GEDCOM 7.0 writes "@@" only at a value's start, where this
// reads it alike).
void appendValueText(std::string& out, std::string_view value);

}  // namespace gorven
