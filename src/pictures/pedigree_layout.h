#pragma once

#include <array>
#include <functional>
#include <vector>

#include "family/family_store.h"

namespace gorven {

// A pedigree chart holds five generations: its first person in box 1, the father of box n in box 2n and
// the mother in box 2n + 1, so boxes 16 to 31 are its fifth column.
inline constexpr int kPedigreeBoxes = 31;
inline constexpr int kFirstFifthColumnBox = 16;

// The column of a box, from 0 for box 1 to 4 for the fifth column: the generations it stands behind box 1.
int pedigreeColumn(int box);

// Where the ancestors of a box's person are drawn when not in the boxes behind it.
enum class PedigreeReference {
  kNone,
  kContinued,  // a person of the fifth column, whose ancestors start a chart of their own
  kSeeChart,   // a person whose ancestors stand on another chart already (`chart`)
  kSeeBox,     // a person of the fifth column whose ancestors stand behind box `box` of this chart
};

struct PedigreeBox {
  Rin rin;  // Rin(): nobody
  // The couple whose marriage the box shows: for box 1 its person's own, the parents' of box n / 2
  // otherwise; none for none.
  MarriageId couple;
  PedigreeReference reference = PedigreeReference::kNone;
  int chart = 0;  // the chart a reference names
  int box = 0;    // the box a reference names (1 for a continued chart)
};

struct PedigreeChart {
  int number = 0;           // from 1
  int firstGeneration = 0;  // the generation of box 1, from 1 for the base person
  int fromChart = 0;        // the chart and box this one continues; 0 for the first
  int fromBox = 0;
  std::array<PedigreeBox, kPedigreeBoxes + 1> boxes{};  // boxes[0] unused
};

// The charts of a pedigree in their order, chart 1 starting with the base person. Each person's parents
// are drawn on one chart only: behind the first box where the person stands, or, for a person first met
// in a fifth column, on a chart of its own that starts with them. Wherever else that person stands, the
// box refers to that chart (on the same chart, the person's ancestors are drawn again behind each of
// their boxes). So there are never more charts than people with parents, and a pedigree whose records
// loop still ends. `generations` above 0 leaves out every ancestor beyond that generation; 0 reaches them
// all.
std::vector<PedigreeChart> layOutPedigree(Rin baseRin, int generations,
                                          const std::function<Parents(Rin rin)>& parentsOf);

}  // namespace gorven
