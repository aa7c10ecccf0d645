#include "tests/support/families.h"

namespace gorven::testing {
namespace {

void appendPaths(const writer::Family& family, const AncestorPath& path, std::vector<AncestorPath>* paths) {
  paths->push_back(path);
  const int couple = family.people[static_cast<size_t>(path.rin) - 1].parents;
  if (couple == 0) return;
  const writer::FamilyCouple& parents = family.couples[static_cast<size_t>(couple) - 1];
  if (parents.husband > 0)
    appendPaths(family, {parents.husband, 2 * path.number, path.generation + 1}, paths);
  if (parents.wife > 0) appendPaths(family, {parents.wife, 2 * path.number + 1, path.generation + 1}, paths);
}

}  // namespace

std::vector<AncestorPath> ancestorPaths(const writer::Family& family, int baseRin) {
  std::vector<AncestorPath> paths;
  appendPaths(family, {baseRin, 1, 1}, &paths);
  return paths;
}

}  // namespace gorven::testing
