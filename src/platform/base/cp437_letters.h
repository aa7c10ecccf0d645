#pragma once

#include <string>
#include <string_view>

namespace gorven {

// The letters of code page 437, in which the database's names are written.

// True for a to z, A to Z and the code page 437 letters above 127 that names are written with (the
// accented Latin letters, ae, AE and sharp s).
bool isNameLetter(char c);
// The plain capital of a letter: u, U, u umlaut and U umlaut alike give U; a letter of its own (sharp s,
// ae) gives its capital or itself; every other character stays.
char plainCapital(char c);
// The capitals shown on screen and in charts: only letters change, each to its capital (a to A, e acute to
// E acute), or to its plain capital where the code page lacks its own (e grave to E); every other
// character, "_" among them, stays.
std::string displayCapitals(std::string_view text);

}  // namespace gorven
