#include "index/ancestry_counts.h"

#include <algorithm>
#include <bit>

namespace gorven {
namespace {

// The numbers of generation 51 run from 2^51, and of generation 52 only 2^52 itself is recorded.
constexpr uint64_t kFirstOfGeneration51 = kLargestAhnentafelNumber / 2;

// One individual of a generation: the paths that reach it there and the lowest of their numbers.
struct Reached {
  Rin rin;
  uint64_t paths = 0;
  uint64_t lowestNumber = 0;
};

// The individuals of the next generation, gathered from the parents of this one. Parents are RINs the
// store names, so each has its own slot of the parents table.
class NextGeneration {
 public:
  explicit NextGeneration(const ParentsTable& parents) : parents_(parents), slots_(parents.slots()) {}

  void add(Rin parent, uint64_t paths, uint64_t number) {
    const auto slot = static_cast<size_t>(parents_.slotOf(parent));
    Reached& reached = slots_[slot];
    if (reached.paths == 0) {
      reached = Reached{parent, 0, number};
      order_.push_back(slot);
    }
    reached.paths += paths;
    reached.lowestNumber = std::min(reached.lowestNumber, number);
  }

  // The individuals gathered, in the order they came; the gathering starts afresh.
  std::vector<Reached> take() {
    std::vector<Reached> generation;
    generation.reserve(order_.size());
    for (size_t slot : order_) generation.push_back(std::exchange(slots_[slot], Reached{}));
    order_.clear();
    return generation;
  }

 private:
  const ParentsTable& parents_;
  std::vector<Reached> slots_;
  std::vector<size_t> order_;
};

// The parents of an individual of generation 51 (`reached`) enter generation 52 only as 2^52, the father
// of 2^51; the walk counts every entry of it whose parent it leaves out. Returns that count.
uint64_t gatherBeyondGeneration51(const Reached& reached, const Parents& parents, NextGeneration& next) {
  const bool holdsFirstNumber = reached.lowestNumber == kFirstOfGeneration51;
  if (holdsFirstNumber && parents.father.isSomeone()) next.add(parents.father, 1, kLargestAhnentafelNumber);
  if (parents.mother.isSomeone()) return reached.paths;
  if (parents.father.isSomeone()) return reached.paths - (holdsFirstNumber ? 1 : 0);
  return 0;
}

void gatherParents(const Reached& reached, const Parents& parents, NextGeneration& next) {
  if (parents.father.isSomeone()) next.add(parents.father, reached.paths, 2 * reached.lowestNumber);
  if (parents.mother.isSomeone()) next.add(parents.mother, reached.paths, 2 * reached.lowestNumber + 1);
}

// Every individual of the generations above the base, by slot, with its paths and lowest number.
class Ancestors {
 public:
  explicit Ancestors(const ParentsTable& parents) : parents_(parents), slots_(parents.slots()) {}
  void add(const Reached& reached) {
    AncestryCounts::Ancestor& ancestor = slots_[static_cast<size_t>(parents_.slotOf(reached.rin))];
    // Numbers only grow from generation to generation: the first is the lowest.
    if (ancestor.paths == 0) ancestor = {reached.rin, 0, reached.lowestNumber};
    ancestor.paths += reached.paths;
  }
  std::vector<AncestryCounts::Ancestor> inRinOrder() const {
    std::vector<AncestryCounts::Ancestor> ancestors;
    for (const AncestryCounts::Ancestor& ancestor : slots_) {
      if (ancestor.paths > 0) ancestors.push_back(ancestor);
    }
    return ancestors;
  }

 private:
  const ParentsTable& parents_;
  std::vector<AncestryCounts::Ancestor> slots_;
};

}  // namespace

AncestryCounts countAncestry(ParentsTable& parents, Rin baseRin) {
  AncestryCounts counts;
  Ancestors ancestors(parents);
  NextGeneration next(parents);
  std::vector<Reached> generation{{baseRin, 1, 1}};
  for (size_t g = 0; !generation.empty(); ++g) {
    AncestryCounts::Generation& totals = counts.generations.emplace_back();
    totals.people = generation.size();
    for (const Reached& reached : generation) {
      totals.paths += reached.paths;
      if (g > 0) ancestors.add(reached);
      const Parents& its = parents.of(reached.rin);
      if (g + 1 == kRecordedGenerations) {
        if (its.father.isSomeone() || its.mother.isSomeone()) ++counts.pathsBeyondLargestNumber;
      } else if (g + 2 == kRecordedGenerations) {
        counts.pathsBeyondLargestNumber += gatherBeyondGeneration51(reached, its, next);
      } else {
        gatherParents(reached, its, next);
      }
    }
    counts.entries += totals.paths;
    generation = next.take();
  }
  counts.ancestors = ancestors.inRinOrder();
  return counts;
}

void AncestryTally::add(const IndexEntry& entry) {
  const auto number = static_cast<uint64_t>(entry.number);
  const auto g = static_cast<size_t>(std::bit_width(number) - 1);
  if (counts_.generations.size() <= g) counts_.generations.resize(g + 1);
  AncestryCounts::Generation& generation = counts_.generations[g];
  ++generation.paths;
  ++counts_.entries;
  Individual& individual = individuals_[entry.rin.value()];
  if (individual.lastGeneration != g) {
    individual.lastGeneration = g;
    ++generation.people;
  }
  if (number < 2) return;
  if (individual.paths == 0) individual.lowestNumber = number;
  ++individual.paths;
}

AncestryCounts AncestryTally::finish(uint64_t pathsBeyondLargestNumber) {
  for (const auto& [rin, individual] : individuals_) {
    if (individual.paths > 0)
      counts_.ancestors.push_back({Rin(rin), individual.paths, individual.lowestNumber});
  }
  std::sort(counts_.ancestors.begin(), counts_.ancestors.end(),
            [](const AncestryCounts::Ancestor& a, const AncestryCounts::Ancestor& b) {
              return a.rin.value() < b.rin.value();
            });
  counts_.pathsBeyondLargestNumber = pathsBeyondLargestNumber;
  return counts_;
}

}  // namespace gorven
