/*
 * Sorts a marriage's children by birth date without moving the undated ones: the dated children
 * and their positions are collected side by side, and the sorted children go back into those
 * positions.
 */
#include "descendants/birth_order.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace gorven {

std::vector<Rin> childrenInBirthOrder(const FamilyStore& store, MarriageId marriage) {
  std::vector<Rin> children = store.children(marriage);
  using BirthKey = std::tuple<int, int, int>;
  std::vector<size_t> datedPlaces;
  std::vector<std::pair<BirthKey, Rin>> dated;
  Person person;
  for (size_t i = 0; i < children.size(); ++i) {
    store.readPerson(children[i], TextUse::kChart, person);
    const Date& birth = person.birth.date;
    if (birth.year == 0) continue;
    datedPlaces.push_back(i);
    dated.emplace_back(BirthKey{birth.year, birth.month, birth.day}, children[i]);
  }
  std::stable_sort(dated.begin(), dated.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Birth years 1850, 0, 1840 fill positions 0 and 2 with the children of 1840 and 1850; position
  // 1 stays.
  for (size_t i = 0; i < datedPlaces.size(); ++i) children[datedPlaces[i]] = dated[i].second;
  return children;
}

}  // namespace gorven
