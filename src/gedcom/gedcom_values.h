#pragma once

#include <string>
#include <string_view>

#include "db/records.h"

namespace gorven {

// The values of GEDCOM lines, in UTF-8. No line comes near the 255 characters GEDCOM allows: a name is
// three texts of 17 characters, a place three pieces of 17 with two ", " between them (at most 106
// characters even with every character an "@", which is doubled), a date at most 38 characters; so none
// needs CONC or CONT lines.

// A stored text in code page 437 as a piece of a value: in UTF-8, without blanks at either end (a text of
// blanks is none), every "@" doubled, as GEDCOM asks of every "@" in a value.
std::string gedcomText(std::string_view storedText);

// The value of a NAME line from three pieces of gedcomText: the given names that are not empty, then the
// surname between slashes ("Lukas Emil /Ambrunner/", "Anna //", "/Kell/"). Empty when all three are. A "/"
// of a piece is a blank there, since the slashes mark the surname: "John/Paul" and "Smith/Jones" give
// "John Paul /Smith Jones/", and the pieces themselves go into GIVN and SURN lines.
std::string gedcomName(std::string_view surname, std::string_view given1, std::string_view given2);

// The value of a GIVN line from two pieces of gedcomText: the given names that are not empty, joined by a
// blank, as they are.
std::string gedcomGivenNames(std::string_view given1, std::string_view given2);

// The value of a PLAC line from three pieces of gedcomText: the pieces joined by ", " in order, an empty
// piece before a later one kept in its place ("Leeds, , England"), empty pieces at the end dropped.
std::string gedcomPlace(std::string_view piece1, std::string_view piece2, std::string_view piece3);

// The value of a DATE line; empty where the charts show no date. A qualifier becomes BEF, ABT or AFT, the
// month JAN to DEC, a dual year of offset 1 the year and the last two digits of the next ("1750/51"). What
// GEDCOM cannot write (another offset, a day without a month) is an interpreted date whose phrase is the
// charts' text with single blanks: "INT 12 FEB 1750 (12 Feb 1750/1760)", "INT 1845 (21 1845)".
std::string gedcomDate(const PackedDate& date);

// The calendar's date and the clock's time as GEDCOM writes them: "5 MAR 2025", "09:05:07". REQUIRES:
// a month from 1 to 12.
std::string gedcomExactDate(int year, int month, int day);
std::string gedcomTime(int hour, int minute, int second);

}  // namespace gorven
