#pragma once

#include <string>
#include <vector>

namespace gorven {

// Runs the command of `arguments` (the arguments after the program's name, a command's name first) on
// the working folder and the standard descriptors, and returns its exit status. A signal that ends the
// program removes the command's unfinished files first, and erases its progress line; a write to a closed
// pipe fails instead of ending the program.
int runCommandOfLine(const std::vector<std::string>& arguments);

}  // namespace gorven
