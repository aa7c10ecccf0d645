#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "kinship/binary_fraction.h"
#include "kinship/parent_graph.h"

namespace gorven {

// One way two people A and B are related by blood: a nearest common ancestor (a common ancestor none of
// whose descendants is one too), or a husband and wife who both are with the same lines, and the lines of
// one length from A and of one length from B up to them. The lines of A and of B up to a nearest common
// ancestor meet nowhere else, so every line of A's length and every line of B's make a pair.
struct Relationship {
  std::vector<int> through;  // the ancestor's node, or the husband's and the wife's
  int up = 0;                // the links of A's lines
  int down = 0;              // the links of B's lines
  mpz_class linesUp;         // how many lines of A's length there are
  mpz_class linesDown;
  // One ancestor alone, whose children on these lines have another parent known: only one of a couple
  // is common, as for half siblings.
  bool half = false;
};

// How two people are related by blood: their common ancestors (each counted once, A and B among them
// when one is the other's ancestor), and the relationships through the nearest ones, worked out from the
// number of lines of each length up to each ancestor, never line by line.
class CommonAncestry {
 public:
  // Throws AncestorLoop when either ancestry holds one.
  CommonAncestry(ParentGraph& pedigree, int a, int b);

  size_t commonAncestorCount() const { return commonCount_; }
  // Nearest first: by the links of both lines together, then by the longer line, then by RIN.
  const std::vector<Relationship>& relationships() const { return relationships_; }
  // The lines of `relationship`, each the nodes from A up to the (first) ancestor it goes through and down
  // to B, as many as there are pairs, but at most `most`.
  std::vector<std::vector<int>> lines(const Relationship& relationship, size_t most) const;

 private:
  // One side's ancestry and the lines of each length up to the people on it, stopped at the common
  // ancestors, as no line up to a nearest one goes through another.
  struct Side {
    std::vector<int> ancestry;
    std::vector<int> place;  // by node, -1 off this side
    std::vector<std::map<int, mpz_class>> lines;
    std::vector<std::vector<int>> children;  // by place: the places of the children the lines go through
  };

  void countLines(Side& side) const;
  std::vector<int> nearestCommonAncestors() const;
  void relate(const std::vector<int>& nearest);
  bool onlyOneOfACouple(int ancestor) const;
  // Appends to `found` the lines of `length` from the side's person up to `place`, each from the person
  // upwards, until there are `most`.
  void linesUpTo(const Side& side, int place, int length, size_t most, std::vector<int>& line,
                 std::vector<std::vector<int>>& found) const;

  ParentGraph& graph_;
  Side a_;
  Side b_;
  std::vector<bool> common_;  // by node
  size_t commonCount_ = 0;
  std::vector<Relationship> relationships_;
};

}  // namespace gorven
