#pragma once

#include <string>
#include <vector>

#include "descendants/descendancy.h"

namespace gorven {

// The JSON of the descendants report. A person is
// {"rin":8,"name":"Johann Georg AMBRUNNER","birth":{"date":"19 Feb 1868","place":"..."},"death":{...}},
// a date or place not known an empty text.

// The descendant at `place`: {"number":"1.2","rin":..,"name":..,"birth":..,"death":..,"generation":2,
// "parents":["1"],"marriages":[{"spouse":PERSON or null,"spouseNumber":"7" or null,"date":..,"place":..,
// "children":["5","6"],"childrenBeyond":0}]}, the numbers those of `numbers`.
std::string descendantJson(const Descendancy& descendancy, const std::vector<std::string>& numbers,
                           size_t place);

}  // namespace gorven
