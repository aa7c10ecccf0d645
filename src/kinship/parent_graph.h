#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace gorven {

// A person's parents as RINs; 0 for a parent who is not known.
struct ParentRins {
  int father = 0;
  int mother = 0;
};

// Where the parents come from: the database, or any other family data.
using ParentsLookup = std::function<ParentRins(int rin)>;

// A person who is their own ancestor: the RINs of the loop from its lowest on, each the child of the next,
// and the lowest again at its end ({5, 12, 7, 5}). No coefficient is defined through it.
struct AncestorLoop {
  std::vector<int> rins;
  // "5, 12, 7, 5".
  std::string text() const;
};

// The people of a family and their parents, read through the lookup once each, as the nodes of a graph
// that the computations of kinship walk. A person's node is a small number of its own, given the first
// time the person is asked for. Every person has a height: 0 without parents, otherwise one more than the
// higher parent's, so that a child is always higher than its parents.
class ParentGraph {
 public:
  explicit ParentGraph(ParentsLookup parents) : parents_(std::move(parents)) {}

  int nodeOf(int rin);
  int rinOf(int node) const { return nodes_[static_cast<size_t>(node)].rin; }
  // The parents' nodes, -1 for a parent who is not known.
  int fatherOf(int node) const { return nodes_[static_cast<size_t>(node)].father; }
  int motherOf(int node) const { return nodes_[static_cast<size_t>(node)].mother; }
  // REQUIRES: ancestryOf(node) has returned.
  int heightOf(int node) const { return nodes_[static_cast<size_t>(node)].height; }
  size_t nodeCount() const { return nodes_.size(); }

  // The person and every ancestor, each once, each before its parents: by descending height. Throws
  // AncestorLoop when a person of the ancestry is their own ancestor.
  std::vector<int> ancestryOf(int node);
  // Reads the parents of the person's ancestry and gives each its height, as ancestryOf does, without
  // collecting them. Throws AncestorLoop.
  void measure(int node) { measureHeights(node); }

 private:
  enum class State : unsigned char { kUnseen, kOnPath, kDone, kInLoop };
  struct Node {
    int rin;
    int father = -1;
    int mother = -1;
    int height = 0;
    bool parentsRead = false;
    State state = State::kUnseen;
  };

  void readParents(int node);
  // Gives every person of the ancestry of `node` its height, depth first without recursion.
  void measureHeights(int node);
  [[noreturn]] void throwLoop(const std::vector<int>& path, int repeated);

  ParentsLookup parents_;
  std::vector<Node> nodes_;
  std::unordered_map<int, int> nodeOfRin_;
  // The loops found, by a node of each, so that an ancestry that meets one again tells the same loop.
  std::unordered_map<int, AncestorLoop> loops_;
  std::vector<unsigned> seen_;  // by node: the walk of ancestryOf that last collected it
  unsigned walk_ = 0;
};

}  // namespace gorven
