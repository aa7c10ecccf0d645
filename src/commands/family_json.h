#pragma once

#include <string>
#include <vector>

#include "descendants/descendancy.h"
#include "descendants/family_sheet.h"

namespace gorven {

// The JSON of the descendants report and of the family group sheet. A person is
// {"rin":8,"name":"Johann Georg AMBRUNNER","birth":{"date":"19 Feb 1868","place":"..."},"death":{...}},
// a date or place not known an empty text.

// The descendant at `place`: {"number":"1.2","rin":..,"name":..,"birth":..,"death":..,"generation":2,
// "parents":["1"],"marriages":[{"spouse":PERSON or null,"spouseNumber":"7" or null,"date":..,"place":..,
// "children":["5","6"],"childrenBeyond":0}]}, the numbers those of `numbers`.
std::string descendantJson(const Descendancy& descendancy, const std::vector<std::string>& numbers,
                           size_t place);

// {"marriage":1,"marriages":2,"husband":PARTNER or null,"wife":PARTNER or null,"date":..,"place":..,
// "children":[PERSON with "sex":"M","marriages":[{"spouse":PERSON or null,"date":..,"place":..}]]}, a
// PARTNER a PERSON with "father", "mother" (PERSON or null) and "otherSpouses" ([PERSON]).
std::string familySheetJson(const FamilySheet& sheet);

}  // namespace gorven
