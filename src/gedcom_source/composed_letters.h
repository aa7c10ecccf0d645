#pragma once

namespace gorven {

// The one character that a Latin letter followed by a combining mark stands for, as Unicode composes them
// (e and the combining acute accent give é; ü and the combining acute give ǘ); 0 when Unicode has none.
char32_t composedLetter(char32_t letter, char32_t mark);

}  // namespace gorven
