#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "commands/arguments.h"
#include "pictures/paper.h"

namespace gorven {

// The format a command writes its output in, by name ("txt", "pdf", "svg", "png"): the value of --format,
// which must be one of `formats`, or else the ending of the file of -o (".pdf", in any case) when it names
// one of them. Otherwise `fallback`; without one, a usage mistake that names the formats.
std::string outputFormat(const Arguments& args, std::initializer_list<std::string_view> formats,
                         std::string_view fallback = "");

// The options every picture command takes: --paper.
inline constexpr OptionRule kPictureOptions[] = {
    {"--paper", "a4|letter",
     "the paper, or another that libpaper knows (the system's,\n"
     "/etc/papersize, unless given)"},
};

// The paper --paper names (a4, letter, or any other paper libpaper knows, in any case), or else the
// system's; a name libpaper does not know is a usage mistake.
Paper paperOption(const Arguments& args);

// The number of generations --generations gives, from 1 to `most` (with no bound for 0); `fallback` when
// it is not given. Anything else is a usage mistake.
int generationsOption(const Arguments& args, int most, int fallback);

}  // namespace gorven
