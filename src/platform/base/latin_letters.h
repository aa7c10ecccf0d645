#pragma once

#include <string>
#include <string_view>

namespace gorven {

// The Latin letters of Unicode, as names are written with them: how a letter and a combining mark compose,
// what a composed letter is made of, and their capitals.

// The one character that a Latin letter followed by a combining mark stands for, as Unicode composes them
// (e and the combining acute accent give é; ü and the combining acute give ǘ); 0 when Unicode has none.
char32_t composedLetter(char32_t letter, char32_t mark);
// The letter that a composed Latin letter is made of, as Unicode decomposes it (È gives E, ǘ gives ü); 0 for
// a character that is no such composition.
char32_t decomposedLetter(char32_t composed);
// The capital of a Latin letter (a gives A, è gives È, ÿ gives Ÿ, ő gives Ő); any other character, a capital
// among them, as it is.
char32_t latinCapital(char32_t character);
// `utf8` with every Latin letter in its capital.
std::string latinCapitals(std::string_view utf8);

}  // namespace gorven
