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

// A value as a RIN is held, in single precision; a value beyond the range of a float becomes an infinite
// RIN, which reads a record beyond every file.
float singlePrecision(double value);

}  // namespace gorven
