#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorven {

// A sheet of paper, upright, in points (1/72 inch).
struct Paper {
  std::string name;  // as libpaper names it: "a4", "letter", ...
  double width = 0;
  double height = 0;
};

// The paper the system prefers, found as other Debian programs find it (libpaper: the PAPERSIZE
// variable, the file PAPERCONF names, /etc/papersize); libpaper's default paper when that names none it
// knows.
Paper systemPaper();
// The paper `name` names (a4, letter, a3, legal, ... in any case); none for a name libpaper does not know.
std::optional<Paper> paperNamed(std::string_view name);
// The sheet turned on its side.
Paper landscape(const Paper& paper);

}  // namespace gorven
