/*
 * Collects a person's descendants into one flat list whose entries refer to each other by index.
 * The list doubles as a work queue: reading one entry's marriages appends the children not met
 * before, so generations come out in order. Parents and loops are worked out only afterwards,
 * because both need the finished list.
 */
#include "descendants/descendancy.h"

#include <algorithm>

#include "descendants/birth_order.h"

namespace gorven {
namespace {

// Drops a fraction, so 12.5 and 12 share the key 12.
int rinKey(Rin rin) { return static_cast<int>(rin.value()); }

// The gathering, generation by generation: each descendant's marriages are read when the descendant's
// turn comes, and each child met for the first time is given a place after everyone met before.
class Gathering {
 public:
  Gathering(const FamilyStore& store, int generations) : store_(store) { found_.generations = generations; }

  Descendancy gather(Rin base) {
    place(base, 1, kNoDescendant, 0);
    // The size is tested anew on each pass because readMarriages appends to the list; an iterator
    // would not survive that growth.
    for (size_t i = 0; i < found_.descendants.size(); ++i) readMarriages(i);
    // Waits until everyone is placed, since a child's second parent may get a place later than the
    // child.
    for (Descendant& descendant : found_.descendants) findParents(descendant);
    findLoops();
    // Hands the result away, so a Gathering serves for one call.
    return std::move(found_);
  }

 private:
  // Enters the RIN in places at once, so that the next marriage naming this person finds the index
  // instead of adding a second entry.
  size_t place(Rin rin, int generation, size_t parent, size_t marriage) {
    const size_t at = found_.descendants.size();
    Descendant& placed = found_.descendants.emplace_back();
    placed.rin = rin;
    placed.generation = generation;
    placed.parent = parent;
    placed.parentMarriage = marriage;
    found_.places.emplace(rinKey(rin), at);
    readPerson(rin);
    return at;
  }

  void readPerson(Rin rin) {
    if (!found_.people.contains(rinKey(rin))) found_.people.emplace(rinKey(rin), readPersonCard(store_, rin));
  }

  void readMarriages(size_t at) {
    // Copied rather than referenced: placing a child can move the whole list in memory. For the
    // same reason the entry is indexed afresh below.
    const Rin rin = found_.descendants[at].rin;
    const int generation = found_.descendants[at].generation;
    // 0 sets no limit. With a limit of 3, descendants of generation 3 still show their marriages,
    // but their children are only counted.
    const bool listsChildren = found_.generations == 0 || generation < found_.generations;
    for (const MarriageId id : store_.marriages(rin)) {
      const Marriage marriage = store_.marriage(id, TextUse::kChart);
      DescendantMarriage shown;
      shown.couple = id.value();
      shown.spouse = marriage.husband == rin ? marriage.wife : marriage.husband;
      const std::vector<Rin> children = childrenInBirthOrder(store_, id);
      // Tested before a spouse equal to the person is blanked, so a marriage that names the same
      // RIN twice is still shown, without a spouse.
      if (!shown.spouse.isSomeone() && children.empty() && !marriage.event.date.isKnown()) continue;
      if (shown.spouse == rin) shown.spouse = Rin();
      if (shown.spouse.isSomeone()) readPerson(shown.spouse);
      found_.marriages.emplace(id.value(), readMarriageCard(store_, id));
      // The position this marriage will take once it is appended below; marriages skipped above do
      // not count.
      const size_t index = found_.descendants[at].marriages.size();
      for (const Rin child : listsChildren ? children : std::vector<Rin>()) {
        size_t given = found_.placeOf(child);
        // A child met before keeps its first place and is only linked to again. This also ends the
        // gathering when the data runs in a circle.
        if (given == kNoDescendant) given = place(child, generation + 1, at, index);
        shown.children.push_back(given);
      }
      if (!listsChildren) shown.childrenBeyond = static_cast<int>(children.size());
      found_.descendants[at].marriages.push_back(std::move(shown));
    }
  }

  void findParents(Descendant& descendant) const {
    const Parents parents = store_.parents(descendant.rin);
    for (const Rin parent : {parents.father, parents.mother}) {
      const size_t given = parent.isSomeone() ? found_.placeOf(parent) : kNoDescendant;
      if (given != kNoDescendant) descendant.parents.push_back(given);
    }
    // Leaves indexes in ascending order, and just one when father and mother are the same RIN.
    std::sort(descendant.parents.begin(), descendant.parents.end());
    descendant.parents.erase(std::unique(descendant.parents.begin(), descendant.parents.end()),
                             descendant.parents.end());
  }

  // The loops among the descendants: a child link back to someone on the way down to the child's parent.
  // A walk down every child link, each descendant entered once, finds each such link.
  void findLoops() {
    enum class State : unsigned char { kUnseen, kOnPath, kDone };
    std::vector<State> states(found_.descendants.size(), State::kUnseen);
    std::vector<size_t> path;
    struct Step {
      size_t descendant;
      size_t marriage = 0;
      size_t child = 0;
    };
    // One start is enough, since everyone in the list was reached by child links from the base at
    // index 0. The explicit stack keeps long lines of descent off the call stack.
    std::vector<Step> steps{{0}};
    states[0] = State::kOnPath;
    path.push_back(0);
    while (!steps.empty()) {
      Step& step = steps.back();
      const std::vector<DescendantMarriage>& marriages = found_.descendants[step.descendant].marriages;
      if (step.marriage == marriages.size()) {
        // A finished descendant reached again by another line is a shared descendant, not a loop,
        // so it must not stay marked as on the path.
        states[step.descendant] = State::kDone;
        steps.pop_back();
        path.pop_back();
        continue;
      }
      if (step.child == marriages[step.marriage].children.size()) {
        ++step.marriage;
        step.child = 0;
        continue;
      }
      // The counter moves on before the push below, which may invalidate the step reference.
      const size_t child = marriages[step.marriage].children[step.child++];
      if (states[child] == State::kOnPath) nameLoop(path, child);
      if (states[child] != State::kUnseen) continue;
      states[child] = State::kOnPath;
      path.push_back(child);
      steps.push_back({child});
    }
  }

  // The loop from `repeated` down the path and back to it, named upwards from its lowest RIN: a person,
  // a parent, ..., the person.
  void nameLoop(const std::vector<size_t>& path, size_t repeated) {
    std::vector<int> loop;
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
      loop.push_back(rinKey(found_.descendants[*at].rin));
      if (*at == repeated) break;
    }
    std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
    loop.push_back(loop.front());
    found_.loops.push_back(std::move(loop));
  }

  const FamilyStore& store_;
  Descendancy found_;
};

}  // namespace

Descendancy gatherDescendancy(const FamilyStore& store, Rin base, int generations) {
  return Gathering(store, generations).gather(base);
}

}  // namespace gorven
