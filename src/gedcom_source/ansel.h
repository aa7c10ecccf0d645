#pragma once

#include <string>
#include <string_view>

namespace gorven {

// Appends the UTF-8 form of `bytes`, text in ANSEL (ANSI Z39.47 with GEDCOM's additions), to `out`. ANSEL
// writes a combining diacritic before the letter it marks and Unicode after it, so the marks wait for
// their letter; a letter and its marks become the one composed character where Unicode has one (é), the
// letter and combining marks otherwise. Bytes ANSEL leaves undefined become U+FFFD.
void appendAnselAsUtf8(std::string& out, std::string_view bytes);

}  // namespace gorven
