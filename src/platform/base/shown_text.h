#pragma once

#include <string>
#include <string_view>

namespace gorven {

// `text` with its control characters written out, so that a line that names a file or quotes a program's
// answer can be shown on a terminal as it is: a file name may hold a line end or an escape sequence, which
// a terminal would obey. A line end is "\n", a carriage return "\r", any other control character of ASCII
// "\xHH" (ESC "\x1b", NUL "\x00"), and one of the C1 controls, U+0080 to U+009F, "\u0080" to "\u009f". A tab,
// which terminals only move past, stays.
std::string withControlsShown(std::string_view text);

}  // namespace gorven
