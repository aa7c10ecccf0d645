#pragma once

#include <string>

#include "descendants/family_sheet.h"
#include "pictures/paper.h"

namespace gorven {

// The family group sheet as a form on upright pages of `paper`, a PDF's bytes: each field a box with its
// label, the husband's and the wife's (name, RIN, birth, death, parents, other spouses), the marriage's,
// and a row for each child (sex, name, birth, death, spouses and marriages). A sheet whose children do not
// fit on one page goes on on the next, the children's heading again at its top.
std::string drawFamilySheet(const FamilySheet& sheet, const Paper& paper);

}  // namespace gorven
