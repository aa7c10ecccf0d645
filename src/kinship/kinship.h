#pragma once

#include <map>
#include <utility>
#include <vector>

#include "kinship/binary_fraction.h"
#include "kinship/parent_graph.h"

namespace gorven {

// What a common ancestor of a person's parents adds to the person's inbreeding coefficient: (1/2)^(n1 +
// n2 + 1) (1 + F) for every pair of lines from the father and from the mother up to the ancestor that
// meet nowhere below it, n1 and n2 their lengths and F the ancestor's own coefficient.
struct Contribution {
  int node;
  BinaryFraction amount;
};

// The coefficients of kinship and inbreeding of the people of a pedigree, exact:
//   kinship(A, A) = (1 + F(A)) / 2; otherwise, A being the one who is not an ancestor of the other,
//   kinship(A, B) = (kinship(father of A, B) + kinship(mother of A, B)) / 2, an unknown parent counting 0;
//   F(X) = kinship(father of X, mother of X), 0 when a parent is not known.
// They are worked out without walking the lines one by one, however many there are: the kinship of A and
// B is half the sum, over each person Y who is A or an ancestor of A and B or an ancestor of B, of
// L(A, Y) L(B, Y) D(Y), where L(A, Y) is the sum of (1/2)^n over the lines of n links from A up to Y, and
// D(Y) is 1 for a person without parents, 3/4 - F(p) / 4 for one with one parent p, and
// 1/2 - (F(father) + F(mother)) / 4 for one with both (the share of a person's genes that does not come
// from the parents' shared part). The sums L of one person's ancestry take one pass over it, each
// ancestor after all its descendants there. F of a person needs F of its ancestors first; each couple's
// children share theirs, worked out once.
class Kinship {
 public:
  explicit Kinship(ParentGraph& pedigree) : graph_(pedigree) {}

  // F of the person `node`. Throws AncestorLoop when its ancestry holds one.
  const BinaryFraction& inbreeding(int node);
  // The kinship coefficient of the two people. Throws AncestorLoop.
  BinaryFraction kinship(int a, int b);
  // What each common ancestor of the person's parents adds to F, the largest first (the lower RIN first
  // among equals); every ancestor that adds nothing is left out. They add up to F. Throws AncestorLoop.
  std::vector<Contribution> contributions(int node);

 private:
  // Where each node of one ancestry stands in it, by node, marked anew for each ancestry without clearing.
  class Places {
   public:
    void mark(const std::vector<int>& ancestry);
    // The index of `node` in the ancestry last marked, -1 when it is not there.
    int of(int node) const {
      const auto i = static_cast<size_t>(node);
      return i < marks_.size() && marks_[i].ancestry == ancestry_ ? marks_[i].place : -1;
    }

   private:
    struct Mark {
      unsigned ancestry = 0;
      int place = 0;
    };
    std::vector<Mark> marks_;
    unsigned ancestry_ = 0;
  };

  // The sums L(ancestry[0], Y), each times 2^height(ancestry[0]) (a whole number), for the ancestry as
  // ancestryOf gives it, marked in `places`: sums[i] belongs to ancestry[i].
  std::vector<mpz_class> lineSums(const std::vector<int>& ancestry, const Places& places) const;
  const BinaryFraction& sharedShare(int node);  // D
  uint64_t height(int node) const { return static_cast<uint64_t>(graph_.heightOf(node)); }
  // Makes room for every node of the pedigree.
  void grow();
  // Works out F for every person of the ancestry whose F is not known yet, the oldest first.
  void fillInbreeding(const std::vector<int>& ancestry);
  // Works out F of a person whose parents' F are known.
  void fillOne(int node);
  // F of a person whose ancestors' F are known.
  BinaryFraction inbreedingOfChild(int node);
  // The same sum in machine words, for a person whose lines are at most kWordHeight links long: its line
  // sums times 2^height fit 64 bits, their squares 128.
  BinaryFraction inbreedingInWords(const std::vector<int>& ancestry);
  static constexpr int kWordHeight = 62;

  ParentGraph& graph_;
  // By node; a person's entry is known once `known` says so.
  std::vector<BinaryFraction> inbreeding_;
  std::vector<BinaryFraction> shared_;
  std::vector<bool> known_;
  std::vector<bool> sharedKnown_;
  // F of the children of a couple, by the couple's nodes.
  std::map<std::pair<int, int>, BinaryFraction> ofCouple_;
  Places first_;
  Places second_;
  Places third_;
};

}  // namespace gorven
