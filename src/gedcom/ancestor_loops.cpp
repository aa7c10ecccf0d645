#include "gedcom/ancestor_loops.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gorven {
namespace {

// The father and mother of an individual that are individuals themselves; 0 for none.
std::array<int, 2> parentsOf(const FamilyRecords& records, int rin) {
  const int link = records.individual(rin).parentsLink;
  if (link < 1 || link > records.lastMarriage()) return {0, 0};
  const MarriageRecord& couple = records.marriage(link);
  const int father = records.isIndividual(fieldOf(couple.husbandRin)) ? fieldOf(couple.husbandRin) : 0;
  const int mother = records.isIndividual(fieldOf(couple.wifeRin)) && fieldOf(couple.wifeRin) != father
                         ? fieldOf(couple.wifeRin)
                         : 0;
  return {father, mother};
}

// Unseen, on the walk's present path up from where it began, or done with all its ancestors.
enum class Colour : uint8_t { kUnseen, kOnPath, kDone };

// One individual on the path, and which of its parents the walk goes to next.
struct Step {
  int rin;
  size_t nextParent;
};

// The loop that the path from `from` to its end closes: from its lowest RIN round to it again.
std::vector<int> loopOf(const std::vector<Step>& path, size_t from) {
  std::vector<int> loop;
  for (size_t i = from; i < path.size(); ++i) loop.push_back(path[i].rin);
  std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
  loop.push_back(loop.front());
  return loop;
}

class LoopWalk {
 public:
  explicit LoopWalk(const FamilyRecords& records)
      : records_(records),
        colour_(static_cast<size_t>(records.lastRin()) + 1, Colour::kUnseen),
        placeOnPath_(colour_.size(), 0) {}

  // Walks up from `rin` through every ancestor not yet seen.
  void walkFrom(int rin) {
    if (colour_[static_cast<size_t>(rin)] != Colour::kUnseen) return;
    enter(rin);
    while (!path_.empty()) {
      Step& step = path_.back();
      if (step.nextParent == 2) {
        colour_[static_cast<size_t>(step.rin)] = Colour::kDone;
        path_.pop_back();
        continue;
      }
      const int parent = parentsOf(records_, step.rin)[step.nextParent++];
      if (parent == 0) continue;
      const Colour seen = colour_[static_cast<size_t>(parent)];
      if (seen == Colour::kOnPath) loops_.push_back(loopOf(path_, placeOnPath_[static_cast<size_t>(parent)]));
      if (seen == Colour::kUnseen) enter(parent);
    }
  }

  std::vector<std::vector<int>> loops() && { return std::move(loops_); }

 private:
  void enter(int rin) {
    colour_[static_cast<size_t>(rin)] = Colour::kOnPath;
    placeOnPath_[static_cast<size_t>(rin)] = path_.size();
    path_.push_back({rin, 0});
  }

  const FamilyRecords& records_;
  std::vector<Colour> colour_;       // by RIN
  std::vector<size_t> placeOnPath_;  // by RIN, for those on the path
  std::vector<Step> path_;
  std::vector<std::vector<int>> loops_;
};

}  // namespace

std::vector<std::vector<int>> ancestorLoops(const FamilyRecords& records) {
  LoopWalk walk(records);
  for (int rin = 1; rin <= records.lastRin(); ++rin) {
    if (records.isIndividual(rin)) walk.walkFrom(rin);
  }
  return std::move(walk).loops();
}

}  // namespace gorven
