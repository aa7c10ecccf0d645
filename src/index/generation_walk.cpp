#include "index/generation_walk.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gorven {
namespace {

// Bit k of an individual's heights is set when a line of exactly k parents goes up from the individual.
using Heights = uint64_t;
constexpr Heights kAllHeights = (Heights{1} << kRecordedGenerations) - 1;

// The heights of the individuals of the index, found by widening every individual's heights by those of
// its parents until nothing changes; a line longer than the index's generations is of no use. Individuals
// outside the index stand at no number up to 2^52, so they count for nothing.
class HeightTable {
 public:
  HeightTable(ParentsTable& parents, const AncestryCounts& counts)
      : parents_(parents), heights_(parents.slots()) {
    for (const AncestryCounts::Ancestor& ancestor : counts.ancestors) heights_[slot(ancestor.rin)] = 1;
    for (size_t round = 0; round < kRecordedGenerations && widen(counts); ++round) {
    }
  }

  // The heights of an ancestor of the index; none for anyone else.
  Heights of(Rin rin) const {
    const int at = parents_.slotOf(rin);
    return at < 0 ? 0 : heights_[static_cast<size_t>(at)];
  }

 private:
  size_t slot(Rin rin) const { return static_cast<size_t>(parents_.slotOf(rin)); }

  Heights widened(const Parents& parents) const {
    return (Heights{1} | (of(parents.father) | of(parents.mother)) << 1) & kAllHeights;
  }

  // One round over the index's individuals; false when it changed nothing.
  bool widen(const AncestryCounts& counts) {
    bool changed = false;
    for (const AncestryCounts::Ancestor& ancestor : counts.ancestors) {
      Heights& heights = heights_[slot(ancestor.rin)];
      const Heights wider = widened(parents_.of(ancestor.rin));
      changed = changed || wider != heights;
      heights = wider;
    }
    return changed;
  }

  ParentsTable& parents_;
  std::vector<Heights> heights_;
};

// One step of the climb: an entry, its parents, and which of them is to be climbed to next.
struct Step {
  uint64_t number;
  Rin rin;
  Parents parents;
  int nextParent;  // 0 the father, 1 the mother, 2 none left
};

// The climb to generation `generation`: visits its entries in ascending order of number.
class Climb {
 public:
  Climb(ParentsTable& parents, const HeightTable& heights,
        const std::function<bool(const IndexEntry&)>& climbsAbove)
      : parents_(parents), heights_(heights), climbsAbove_(climbsAbove) {}

  void run(Rin baseRin, size_t generation, const std::function<void(const IndexEntry&)>& visit) {
    size_t depth = 0;
    path_[0] = enter(1, baseRin);
    for (;;) {
      Step& step = path_[depth];
      const IndexEntry entry{static_cast<double>(step.number), step.rin};
      if (depth == generation) {
        visit(entry);
        step.nextParent = 2;
      } else if (step.nextParent == 0 && climbsAbove_ && !climbsAbove_(entry)) {
        step.nextParent = 2;
      }
      if (step.nextParent < 2 && climbToParent(step, generation - depth - 1)) {
        ++depth;
        continue;
      }
      if (step.nextParent < 2) continue;
      if (depth == 0) return;
      --depth;
    }
  }

 private:
  Step enter(uint64_t number, Rin rin) { return Step{number, rin, parents_.of(rin), 0}; }

  // Takes the step's next parent; true when it was climbed to, that is when a line of exactly `height`
  // parents goes up from the parent and the parent's number is recorded.
  bool climbToParent(Step& step, size_t height) {
    const int which = step.nextParent++;
    const Rin parent = which == 0 ? step.parents.father : step.parents.mother;
    const uint64_t number = 2 * step.number + static_cast<uint64_t>(which);
    if (!parent.isSomeone() || number > kLargestAhnentafelNumber) return false;
    if (((heights_.of(parent) >> height) & 1) == 0) return false;
    path_[depthOf(step) + 1] = enter(number, parent);
    return true;
  }

  size_t depthOf(const Step& step) const { return static_cast<size_t>(&step - path_.data()); }

  ParentsTable& parents_;
  const HeightTable& heights_;
  const std::function<bool(const IndexEntry&)>& climbsAbove_;
  std::array<Step, kRecordedGenerations> path_{};
};

}  // namespace

void walkGenerations(ParentsTable& parents, Rin baseRin, const AncestryCounts& counts,
                     const std::function<void(const IndexEntry&)>& visit,
                     const std::function<bool(const IndexEntry&)>& climbsAbove) {
  HeightTable heights(parents, counts);
  Climb climb(parents, heights, climbsAbove);
  for (size_t generation = 0; generation < counts.generations.size(); ++generation) {
    climb.run(baseRin, generation, visit);
  }
}

}  // namespace gorven
