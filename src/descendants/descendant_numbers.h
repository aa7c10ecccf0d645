#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "descendants/descendancy.h"

namespace gorven {

// The ways genealogists number the descendants of a base:
// - register: a running number, 1 for the base, given in the order the descendants are given;
// - d'Aboville: the parent's number, a dot and the child's place among the parent's children (1.2.3);
// - Henry: the parent's number and the child's place as one more digit (123), the tenth child A, the
//   eleventh B, and so on to Z for the 35th; a later child's place in brackets, as modified Henry
//   numbers write it (12(36)).
// A child's place counts the children given in full under the parent, through all of the parent's
// marriages.
enum class Numbering { kRegister, kDaboville, kHenry };

// "register", "daboville", "henry"; none for another name.
std::optional<Numbering> numberingNamed(std::string_view name);

// The number of each descendant, by place.
std::vector<std::string> descendantNumbers(const Descendancy& descendancy, Numbering numbering);

// The child's place as Henry numbering writes it: "1" to "9", "A" for 10 to "Z" for 35, "(36)" beyond.
std::string henryPlace(int place);

// A child's place among the children of a marriage as the register writes it: "i", "ii", "iv", "xii".
std::string romanNumeral(int number);

}  // namespace gorven
