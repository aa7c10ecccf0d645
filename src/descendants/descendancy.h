#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "family/family_store.h"
#include "pictures/person_card.h"

namespace gorven {

// The place of a descendant in Descendancy::descendants; kNoDescendant for none.
inline constexpr size_t kNoDescendant = std::numeric_limits<size_t>::max();

// A marriage of a descendant: the spouse and the children of the two.
struct DescendantMarriage {
  int couple = 0;
  Rin spouse;  // not isSomeone() where the spouse is not known
  // The children, in birth order, by their places among the descendants: those given in full under this
  // marriage and those given in full elsewhere (see isGivenUnder).
  std::vector<size_t> children;
  // Children of a descendant of the last generation shown: counted, not listed.
  int childrenBeyond = 0;
};

struct Descendant {
  Rin rin;
  int generation = 1;  // the base is generation 1, the base's children generation 2
  // Where the descendant is given in full: the place of the parent and the parent's marriage under which
  // they were first met; kNoDescendant for the base.
  size_t parent = kNoDescendant;
  size_t parentMarriage = 0;
  // The places of the descendant's parents who are descendants too (one, or two for the child of
  // cousins), in the order they are given.
  std::vector<size_t> parents;
  std::vector<DescendantMarriage> marriages;

  bool hasChildren() const {
    for (const DescendantMarriage& marriage : marriages) {
      if (!marriage.children.empty() || marriage.childrenBeyond > 0) return true;
    }
    return false;
  }
};

// The base and every descendant, each given in full once: the base first, then generation by
// generation, each generation in the order of its parents and each parent's children in the order of
// their marriages and births. A descendant reached through several lines (the child of cousins) is given
// under the first, and is named at every later place. So is a descendant whose records loop back to
// someone given before (a person recorded as their own ancestor): the loops are named too.
struct Descendancy {
  std::vector<Descendant> descendants;
  // The texts of every descendant and spouse, by RIN, and of every marriage, by couple.
  std::map<int, PersonCard> people;
  std::map<int, MarriageCard> marriages;
  // Each loop of the records met, as RINs: a person, a parent, the parent's parent, ..., the person.
  std::vector<std::vector<int>> loops;
  // The generations asked for; 0 for all of them.
  int generations = 0;
  // The place of each descendant, by RIN.
  std::unordered_map<int, size_t> places;

  const PersonCard& person(Rin rin) const { return people.at(static_cast<int>(rin.value())); }
  size_t placeOf(Rin rin) const {
    const auto found = places.find(static_cast<int>(rin.value()));
    return found == places.end() ? kNoDescendant : found->second;
  }
};

// Whether the descendant at `child` is given in full under marriage `marriage` of the descendant at
// `parent`, rather than only named there.
inline bool isGivenUnder(const Descendancy& descendancy, size_t parent, size_t marriage, size_t child) {
  const Descendant& given = descendancy.descendants[child];
  return given.parent == parent && given.parentMarriage == marriage;
}

// The descendancy of `base` in `store` over `generations` generations, the base's the first; every
// generation for 0. A marriage without a spouse, a child, a date or a place is left out.
Descendancy gatherDescendancy(const FamilyStore& store, Rin base, int generations);

}  // namespace gorven
