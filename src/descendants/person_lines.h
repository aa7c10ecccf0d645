#pragma once

#include <string>

#include "pictures/person_card.h"

namespace gorven {

// The texts of a person in the lines of the descendants' report and the family group sheet, UTF-8.

// "Johann Georg AMBRUNNER (8)".
std::string nameAndRin(const PersonCard& person);
// "Johann Georg AMBRUNNER (8), 1868-1931", the years where any is known.
std::string nameRinAndYears(const PersonCard& person);
// "b. 1 Dec 1840, Obermühlau, Germany" for the label "b. "; empty where neither is known.
std::string eventText(const char* label, const std::string& date, const std::string& place);

}  // namespace gorven
