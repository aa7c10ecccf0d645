#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "index/ancestor_index.h"
#include "index/ancestor_walk.h"
#include "index/parents_table.h"

namespace gorven {

// What the ancestor index of a base individual holds, counted: its entries, per generation and per
// individual. Generation g here holds the numbers 2^g to 2^(g + 1) - 1, so generations[0] is the base
// individual's and generations[52] holds at most 2^52.
struct AncestryCounts {
  struct Generation {
    uint64_t paths = 0;   // the entries of the generation
    uint64_t people = 0;  // the individuals among them
    bool operator==(const Generation&) const = default;
  };
  // An individual at numbers of 2 and above: an ancestor of the base individual.
  struct Ancestor {
    Rin rin;
    uint64_t paths = 0;         // the entries of the individual at numbers of 2 and above
    uint64_t lowestNumber = 0;  // the lowest of those numbers
    bool operator==(const Ancestor&) const = default;
  };

  uint64_t entries = 0;                 // every path, the base individual's own (number 1) included
  std::vector<Generation> generations;  // up to the last that holds an entry
  std::vector<Ancestor> ancestors;      // in ascending order of RIN
  // The entries whose parents are left out beyond 2^52 (WalkOutcome::pathsBeyondLargestNumber).
  uint64_t pathsBeyondLargestNumber = 0;

  bool operator==(const AncestryCounts&) const = default;
};

// Counts the index of `baseRin` as the walk would record it without a bound (every path up to 2^52),
// without visiting the paths one by one: generation by generation, each individual of a generation with
// the number of paths that reach it there and the lowest of their numbers. A generation holds no more
// individuals than the database, so the count costs at most 53 x 32,767 steps however many paths there
// are. It reads the parents of exactly the individuals the walk reads them of: those of the index.
AncestryCounts countAncestry(ParentsTable& parents, Rin baseRin);

// The same counts taken from the entries of an index, handed over in ascending order of number, as
// gorven.idx holds them.
class AncestryTally {
 public:
  void add(const IndexEntry& entry);
  // The counts of the entries added; the paths beyond 2^52 are the walk's to tell.
  AncestryCounts finish(uint64_t pathsBeyondLargestNumber);

 private:
  struct Individual {
    size_t lastGeneration = SIZE_MAX;  // the last generation the individual was counted among
    uint64_t paths = 0;
    uint64_t lowestNumber = 0;
  };

  AncestryCounts counts_;
  std::unordered_map<float, Individual> individuals_;
};

}  // namespace gorven
