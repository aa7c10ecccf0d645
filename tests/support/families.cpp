/*
 * Builds family texts from child lines, and lists the ways up from a person through the parents
 * links. familyOf() writes the persons first, then each couple just before the first child that
 * needs it. Both forms of ancestorPaths() end in one recursion, which lists an ancestor once for
 * each way that leads there.
 */
#include "tests/support/families.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace gorven::test {
namespace {

void appendPaths(const writer::Family& family, const AncestorPath& path, std::vector<AncestorPath>* paths) {
  paths->push_back(path);
  // RINs and couple numbers count from 1 and the vectors from 0; couple 0 stands for no parents,
  // which ends this branch.
  const int couple = family.people[static_cast<size_t>(path.rin) - 1].parents;
  if (couple == 0) return;
  const writer::FamilyCouple& parents = family.couples[static_cast<size_t>(couple) - 1];
  // From number 5 in generation 3 the father gets 10 and the mother 11, both in generation 4. The
  // order of the two calls is the order of the result.
  if (parents.husband > 0)
    appendPaths(family, {parents.husband, 2 * path.number, path.generation + 1}, paths);
  if (parents.wife > 0) appendPaths(family, {parents.wife, 2 * path.number + 1, path.generation + 1}, paths);
}

}  // namespace

std::string familyOf(const std::vector<Child>& children, int people) {
  for (const Child& child : children) people = std::max({people, child.rin, child.father, child.mother});
  std::string text;
  for (int rin = 1; rin <= people; ++rin) text += "person " + std::to_string(rin) + " M\n";
  std::map<std::pair<int, int>, int> couples;
  for (const Child& child : children) {
    // The size is taken before the insertion, so the first pair becomes couple 1 and the next new
    // pair couple 2. A pair met again keeps its number; (3, 4) and (4, 3) are different pairs.
    auto [place, added] = couples.try_emplace({child.father, child.mother}, couples.size() + 1);
    if (added) {
      text += "couple " + std::to_string(place->second) + " husband=" + std::to_string(child.father) +
              " wife=" + std::to_string(child.mother) + "\n";
    }
    text += "child " + std::to_string(child.rin) + " of " + std::to_string(place->second) + "\n";
  }
  return text;
}

std::vector<AncestorPath> ancestorPaths(std::string_view description, int baseRin) {
  writer::Family family;
  if (!writer::parseFamily(description, &family).ok()) throw std::invalid_argument("bad family description");
  return ancestorPaths(family, baseRin);
}

std::vector<AncestorPath> ancestorPaths(const writer::Family& family, int baseRin) {
  std::vector<AncestorPath> paths;
  appendPaths(family, {baseRin, 1, 1}, &paths);
  return paths;
}

}  // namespace gorven::test
