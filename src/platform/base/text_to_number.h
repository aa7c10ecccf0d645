#pragma once

#include <string_view>

namespace gorven {

// The numeric value of a text, as typed RINs, the header of indiv2.dat, name texts and index lines are
// read: blanks, tabs, line feeds and carriage returns are skipped wherever they stand; an optional sign and
// a decimal number (digits, an optional decimal point with fraction digits, an optional exponent) are read
// up to the first character that cannot continue it; a text without a number at its start gives 0. A text
// beginning with "&" is a whole number: hexadecimal after "&H", octal after "&O" or "&" and digits. A
// number too large for a double gives infinity (with its sign), one too small gives 0.
double numericValue(std::string_view text);

// Exactly numericValue(text) > 0, the numeric test of name texts, which the charts ask of every name they
// read. Only a text whose number has an exponent or begins with "&", or a very long text, is converted;
// every other answer follows from the characters: a text whose first character cannot start a number is
// none.
bool hasPositiveValue(std::string_view text);

}  // namespace gorven
