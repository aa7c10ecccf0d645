#include "pictures/pedigree_layout.h"

#include <bit>
#include <unordered_map>
#include <utility>

namespace gorven {
namespace {

// The walk over the charts, each filled box by box in number order, which makes new charts as it meets
// people of the fifth column.
class PedigreeLayout {
 public:
  PedigreeLayout(int generations, const std::function<Parents(Rin rin)>& parentsOf)
      : generations_(generations), parentsOf_(parentsOf) {}

  std::vector<PedigreeChart> layOut(Rin baseRin) {
    PedigreeChart first;
    first.number = 1;
    first.firstGeneration = 1;
    first.boxes[1].rin = baseRin;
    charts_.push_back(first);
    for (size_t i = 0; i < charts_.size(); ++i) fill(i);
    return std::move(charts_);
  }

 private:
  // The chart holding the parents of each person whose parents are drawn.
  struct Drawn {
    int chart;
    int box;
  };

  bool withinGenerations(int generation) const { return generations_ == 0 || generation <= generations_; }

  // The generation of a box's person, from 1 for the base person.
  int generationOf(size_t index, int box) const {
    return charts_[index].firstGeneration + pedigreeColumn(box);
  }

  void fill(size_t index) {
    for (int box = 1; box <= kPedigreeBoxes; ++box) {
      PedigreeBox& here = charts_[index].boxes[static_cast<size_t>(box)];
      if (!here.rin.isSomeone()) continue;
      if (!withinGenerations(generationOf(index, box) + 1)) continue;
      const Parents parents = parentsOf_(here.rin);
      if (!parents.father.isSomeone() && !parents.mother.isSomeone()) continue;
      placeParents(index, box, parents);
    }
  }

  // The parents of the person in `box` of chart `index`: in the boxes behind it, on a new chart, or
  // named by a reference.
  void placeParents(size_t index, int box, const Parents& parents) {
    PedigreeChart& chart = charts_[index];
    PedigreeBox& here = chart.boxes[static_cast<size_t>(box)];
    const auto drawn = drawn_.find(here.rin.value());
    if (drawn != drawn_.end() && drawn->second.chart != chart.number) {
      refer(here, PedigreeReference::kSeeChart, drawn->second);
    } else if (box < kFirstFifthColumnBox) {
      drawn_.try_emplace(here.rin.value(), Drawn{chart.number, box});
      placeBehind(chart, 2 * box, parents.father, parents.couple);
      placeBehind(chart, 2 * box + 1, parents.mother, parents.couple);
    } else if (drawn != drawn_.end()) {
      refer(here, PedigreeReference::kSeeBox, drawn->second);
    } else {
      startChart(index, box);
    }
  }

  static void placeBehind(PedigreeChart& chart, int box, Rin rin, MarriageId couple) {
    chart.boxes[static_cast<size_t>(box)].rin = rin;
    chart.boxes[static_cast<size_t>(box)].couple = couple;
  }

  void refer(PedigreeBox& box, PedigreeReference reference, Drawn drawn) {
    box.reference = reference;
    box.chart = drawn.chart;
    box.box = drawn.box;
  }

  void startChart(size_t index, int box) {
    PedigreeChart next;
    next.number = static_cast<int>(charts_.size()) + 1;
    next.firstGeneration = generationOf(index, box);
    next.fromChart = charts_[index].number;
    next.fromBox = box;
    PedigreeBox& here = charts_[index].boxes[static_cast<size_t>(box)];
    next.boxes[1].rin = here.rin;
    next.boxes[1].couple = here.couple;
    drawn_.emplace(here.rin.value(), Drawn{next.number, 1});
    refer(here, PedigreeReference::kContinued, Drawn{next.number, 1});
    charts_.push_back(next);
  }

  const int generations_;
  const std::function<Parents(Rin rin)>& parentsOf_;
  std::vector<PedigreeChart> charts_;
  std::unordered_map<float, Drawn> drawn_;  // by RIN
};

}  // namespace

int pedigreeColumn(int box) { return static_cast<int>(std::bit_width(static_cast<unsigned>(box))) - 1; }

std::vector<PedigreeChart> layOutPedigree(Rin baseRin, int generations,
                                          const std::function<Parents(Rin rin)>& parentsOf) {
  return PedigreeLayout(generations, parentsOf).layOut(baseRin);
}

}  // namespace gorven
