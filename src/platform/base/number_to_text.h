#pragma once

#include <cstdint>
#include <string>

namespace gorven {

// A number as the console writes it on its own: a blank (a minus sign when negative), the digits, and one
// blank after them: " 12 ", "-3 ", " 2.5 ". Whole numbers show all their digits; others the shortest digits
// of their single-precision value.
std::string plainNumber(double value);

// A number as it stands inside a line of text: one leading blank when it is not negative, no trailing blank.
std::string numberInText(double value);
// Appends numberInText(value) to `text`.
void appendNumberInText(std::string& text, double value);
// Appends numberInText(value) without the blank in front of a number that is not negative: the form most
// texts give a number, as the RIN in parentheses.
void appendBareNumber(std::string& text, double value);
std::string bareNumber(double value);

// A count with its digits in groups of three, set apart by commas: "230,805".
std::string groupedCount(uint64_t count);

}  // namespace gorven
