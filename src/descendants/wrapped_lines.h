#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gorven {

// The columns of a text page, as the charts have them.
inline constexpr size_t kPageColumns = 80;

// The characters of a UTF-8 text, each one column.
size_t columnsOf(std::string_view text);

// `line` (UTF-8) broken at blanks into lines of at most `width` columns, each line after the first
// indented by `indent` blanks, as a paragraph with a hanging indent; the blanks at a break are dropped. A
// word longer than a line is broken where the line ends.
std::vector<std::string> wrappedLines(std::string_view line, size_t indent, size_t width = kPageColumns);

}  // namespace gorven
