// Kinship, exact, on pedigrees that collapse: the inbreeding coefficient of a base with what each common
// ancestor adds, how two people are related (and the worst pair found), and the inbreeding coefficients of
// everyone of a database of 32,767 people. The families, held in memory and read through the same
// parents lookup a database gives:
//   Collapsing50  the collapsing ancestry of 50 generations (the largest of the collapsing database tool):
//                 100 ancestors, 2^50 - 1 paths;
//   Royal         a pedigree of 3,767 distinct ancestors in 56 generations above the base, widening to
//                 74 people a generation and marrying among them at random, as royal houses did;
//   Village       32,767 people in 64 generations of 512, each marrying a neighbour's child, so that every
//                 ancestry widens by a few families a generation.
// The floor beside each, measured in the same run: the same ancestries collected in order and a number
// pushed along every parent link of each once, in double precision, which any way of summing the lines of
// an ancestry does at least.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/clock.h"
#include "bench/peak_memory.h"
#include "kinship/common_ancestry.h"
#include "kinship/kinship.h"
#include "kinship/parent_graph.h"
#include "tools/writer/family_builders.h"
#include "tools/writer/family_writer.h"

namespace gorven::bench {
namespace {

using writer::Family;

ParentsLookup parentsIn(const Family& family) {
  return [&family](int rin) {
    const int couple = family.people[static_cast<size_t>(rin) - 1].parents;
    if (couple == 0) return ParentRins{};
    const writer::FamilyCouple& parents = family.couples[static_cast<size_t>(couple) - 1];
    return ParentRins{parents.husband, parents.wife};
  };
}

// Adds a person of `sex` whose parents are `couple` (0 none) and returns the RIN.
int addPerson(Family& family, char sex, int couple) {
  writer::FamilyPerson& person = family.people.emplace_back();
  person.sex = sex;
  person.surname = "Kin";
  person.given1 = std::to_string(family.people.size());
  person.parents = couple;
  return static_cast<int>(family.people.size());
}

// The people of generation g of the royal pedigree: 2^g up to 64, then 74 up to generation 54, then 73
// and 16, so that RIN 1 has 3,767 distinct ancestors in generations 1 to 56.
int royalWidth(int g) { return g <= 6 ? 1 << g : g <= 54 ? 74 : g == 55 ? 73 : 16; }

// RIN 1 and its ancestors, generation by generation into the past, each generation's men and women
// married at random (a man left over marries a woman already married), each couple the parents of at least
// one person of the generation below, and the rest of that generation given couples at random.
Family royalPedigree() {
  constexpr int kGenerations = 57;
  Family family;
  std::mt19937 random(1066);
  std::vector<int> generation{addPerson(family, 'M', 0)};
  for (int g = 1; g < kGenerations; ++g) {
    std::vector<int> men;
    std::vector<int> women;
    for (int i = 0; i < royalWidth(g); ++i) {
      (i % 2 == 0 ? men : women).push_back(addPerson(family, i % 2 == 0 ? 'M' : 'F', 0));
    }
    std::shuffle(women.begin(), women.end(), random);
    std::vector<int> couples;
    for (size_t i = 0; i < men.size(); ++i) {
      family.couples.push_back({men[i], women[i < women.size() ? i : random() % women.size()], {}, {}});
      couples.push_back(static_cast<int>(family.couples.size()));
    }
    std::vector<int> children = generation;
    std::shuffle(children.begin(), children.end(), random);
    for (size_t i = 0; i < children.size(); ++i) {
      const int couple = i < couples.size() ? couples[i] : couples[random() % couples.size()];
      family.people[static_cast<size_t>(children[i]) - 1].parents = couple;
    }
    generation = men;
    generation.insert(generation.end(), women.begin(), women.end());
  }
  return family;
}

// `generations` generations of `width` people (man, woman, man, ...), the first without parents. The man
// at place 2j of a generation marries the woman three places on (2j + 3, round the ring), and their son
// and daughter are places 2j and 2j + 1 of the next generation. The last person is left out, so that the
// database holds 32,767 people, all a PAF database can.
Family village(int generations, int width) {
  Family family;
  std::vector<int> generation(static_cast<size_t>(width));
  for (int i = 0; i < width; ++i)
    generation[static_cast<size_t>(i)] = addPerson(family, i % 2 == 0 ? 'M' : 'F', 0);
  for (int g = 1; g < generations; ++g) {
    std::vector<int> next;
    for (size_t husband = 0; husband + 1 < static_cast<size_t>(width); husband += 2) {
      const auto wife = (husband + 3) % static_cast<size_t>(width);
      family.couples.push_back({generation[husband], generation[wife], {}, {}});
      const int couple = static_cast<int>(family.couples.size());
      if (family.people.size() + 1 == 32767) {
        next.push_back(addPerson(family, 'M', couple));
        break;
      }
      next.push_back(addPerson(family, 'M', couple));
      next.push_back(addPerson(family, 'F', couple));
    }
    generation = next;
  }
  return family;
}

// The floor of one ancestry: collected in order, and a weight pushed along each parent link.
double floorPass(ParentGraph& pedigree, int node) {
  const std::vector<int> ancestry = pedigree.ancestryOf(node);
  std::vector<double> weight(pedigree.nodeCount(), 0);
  weight[static_cast<size_t>(node)] = 1;
  double sum = 0;
  for (int person : ancestry) {
    const double half = weight[static_cast<size_t>(person)] / 2;
    sum += half * half;
    for (int parent : {pedigree.fatherOf(person), pedigree.motherOf(person)}) {
      if (parent >= 0) weight[static_cast<size_t>(parent)] += half;
    }
  }
  return sum;
}

void report(benchmark::State& state, double seconds, double floorSeconds) {
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["ms"] = seconds / iterations * 1e3;
  state.counters["floor_ms"] = floorSeconds / iterations * 1e3;
  state.counters["x_floor"] = seconds / floorSeconds;
  state.counters["peak_rss_MB"] = peakMegabytes();
}

// F of RIN 1 and what each common ancestor adds, from a pedigree read afresh, as the command does.
void inbreedingOfBase(benchmark::State& state, const Family& family) {
  double seconds = 0;
  double floorSeconds = 0;
  resetPeakMemory();
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    ParentGraph pedigree(parentsIn(family));
    Kinship kinship(pedigree);
    const int base = pedigree.nodeOf(1);
    benchmark::DoNotOptimize(kinship.inbreeding(base));
    const std::vector<Contribution> contributions = kinship.contributions(base);
    seconds += secondsSince(start);
    state.SetIterationTime(secondsSince(start));
    state.counters["contributing"] = static_cast<double>(contributions.size());
    state.counters["denominator_bits"] = static_cast<double>(kinship.inbreeding(base).exponent());
    start = Clock::now();
    ParentGraph again(parentsIn(family));
    benchmark::DoNotOptimize(floorPass(again, again.nodeOf(1)));
    floorSeconds += secondsSince(start);
  }
  report(state, seconds, floorSeconds);
}

// Everything relate works out for a pair: the kinship coefficient, both F, the relationships and three
// lines.
size_t relate(const Family& family, int a, int b) {
  ParentGraph pedigree(parentsIn(family));
  Kinship kinship(pedigree);
  const int nodeA = pedigree.nodeOf(a);
  const int nodeB = pedigree.nodeOf(b);
  benchmark::DoNotOptimize(kinship.kinship(nodeA, nodeB));
  benchmark::DoNotOptimize(kinship.inbreeding(nodeA));
  benchmark::DoNotOptimize(kinship.inbreeding(nodeB));
  const CommonAncestry common(pedigree, nodeA, nodeB);
  if (!common.relationships().empty()) benchmark::DoNotOptimize(common.lines(common.relationships()[0], 3));
  return common.relationships().size();
}

// 200 pairs of the royal pedigree at random: the slowest of them; and the worst pair, the base's father
// and mother, whose ancestries are the widest and share the most.
void relatePairs(benchmark::State& state, const Family& family) {
  std::mt19937 random(1485);
  std::uniform_int_distribution<int> anyone(1, static_cast<int>(family.people.size()));
  std::vector<std::pair<int, int>> pairs(200);
  for (auto& [a, b] : pairs) {
    a = anyone(random);
    b = anyone(random);
  }
  const int father = family.couples[static_cast<size_t>(family.people[0].parents) - 1].husband;
  const int mother = family.couples[static_cast<size_t>(family.people[0].parents) - 1].wife;
  double slowest = 0;
  double worst = 0;
  double worstFloor = 0;
  resetPeakMemory();
  for (auto _ : state) {
    for (const auto& [a, b] : pairs) {
      const Clock::time_point start = Clock::now();
      benchmark::DoNotOptimize(relate(family, a, b));
      slowest = std::max(slowest, secondsSince(start));
    }
    Clock::time_point start = Clock::now();
    state.counters["worst_relationships"] = static_cast<double>(relate(family, father, mother));
    worst += secondsSince(start);
    state.SetIterationTime(secondsSince(start));
    start = Clock::now();
    ParentGraph pedigree(parentsIn(family));
    benchmark::DoNotOptimize(floorPass(pedigree, pedigree.nodeOf(father)) +
                             floorPass(pedigree, pedigree.nodeOf(mother)));
    worstFloor += secondsSince(start);
  }
  report(state, worst, worstFloor);
  state.counters["slowest_of_200_ms"] = slowest * 1e3;
}

// F of everyone; the floor is one pass over the ancestry of one child of each couple.
void inbreedingOfAll(benchmark::State& state, const Family& family) {
  double seconds = 0;
  double floorSeconds = 0;
  resetPeakMemory();
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    ParentGraph pedigree(parentsIn(family));
    Kinship kinship(pedigree);
    size_t inbred = 0;
    for (int rin = 1; rin <= static_cast<int>(family.people.size()); ++rin) {
      inbred += kinship.inbreeding(pedigree.nodeOf(rin)).isZero() ? 0 : 1;
    }
    seconds += secondsSince(start);
    state.SetIterationTime(secondsSince(start));
    state.counters["inbred"] = static_cast<double>(inbred);
    start = Clock::now();
    ParentGraph again(parentsIn(family));
    std::vector<bool> seen(family.couples.size() + 1, false);
    for (int rin = 1; rin <= static_cast<int>(family.people.size()); ++rin) {
      const int couple = family.people[static_cast<size_t>(rin) - 1].parents;
      if (couple == 0 || seen[static_cast<size_t>(couple)]) continue;
      seen[static_cast<size_t>(couple)] = true;
      benchmark::DoNotOptimize(floorPass(again, again.nodeOf(rin)));
    }
    floorSeconds += secondsSince(start);
  }
  report(state, seconds, floorSeconds);
}

}  // namespace
}  // namespace gorven::bench

int main(int argc, char** argv) {
  using namespace gorven::bench;
  benchmark::Initialize(&argc, argv);
  static const Family collapsing = gorven::writer::collapsingAncestry(50);
  static const Family royal = royalPedigree();
  static const Family villagers = village(64, 512);
  benchmark::RegisterBenchmark("Inbreeding/Collapsing50", inbreedingOfBase, collapsing)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Inbreeding/Royal", inbreedingOfBase, royal)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Relate/Royal", relatePairs, royal)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("InbreedingAll/Village", inbreedingOfAll, villagers)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
