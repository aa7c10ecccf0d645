/*
 * Finds paper sizes in libpaper, by name or by the system's preference, and turns them on their
 * side. Each lookup keeps a PaperTables alive while it calls the library.
 */
#include "pictures/paper.h"

#include <paper.h>

#include <cstdlib>
#include <memory>

namespace gorven {
namespace {

// libpaper's tables, open for the life of one question.
class PaperTables {
 public:
  PaperTables() { paperinit(); }
  ~PaperTables() { paperdone(); }
  PaperTables(const PaperTables&) = delete;
  PaperTables& operator=(const PaperTables&) = delete;

  std::optional<Paper> find(const std::string& name) const {
    const struct paper* found = paperinfo(name.c_str());
    if (found == nullptr) return std::nullopt;
    return Paper{papername(found), paperpswidth(found), paperpsheight(found)};
  }
};

}  // namespace

Paper systemPaper() {
  const PaperTables tables;
  // The name is allocated with malloc, hence free. A null or unknown name falls through to the
  // default paper.
  const std::unique_ptr<char, decltype(&std::free)> preferred(systempapername(), &std::free);
  if (preferred != nullptr) {
    if (std::optional<Paper> paper = tables.find(preferred.get())) return *paper;
  }
  return tables.find(defaultpapername()).value_or(Paper{"a4", 595.276, 841.89});
}

std::optional<Paper> paperNamed(std::string_view name) {
  const PaperTables tables;
  return tables.find(std::string(name));
}

// Swaps the sides without comparing them, so a paper already wider than high comes out upright.
Paper landscape(const Paper& paper) { return Paper{paper.name, paper.height, paper.width}; }

}  // namespace gorven
