/*
 * Reads a pedigree on demand into numbered nodes and puts a person's ancestry in an order where
 * children come before parents. The ancestry is first measured depth first, which reads parents,
 * sets heights and finds loops, and only then collected and sorted by those heights. Node states
 * outlast a call, so measured people are not walked again and a loop met again is thrown as first
 * told.
 */
#include "kinship/parent_graph.h"

#include <algorithm>

namespace gorven {

std::string AncestorLoop::text() const {
  std::string text;
  for (int rin : rins) text += (text.empty() ? "" : ", ") + std::to_string(rin);
  return text;
}

int ParentGraph::nodeOf(int rin) {
  // The size before the push is the index the new node will get.
  const auto [found, added] = nodeOfRin_.try_emplace(rin, static_cast<int>(nodes_.size()));
  if (added) nodes_.push_back(Node{rin});
  return found->second;
}

void ParentGraph::readParents(int node) {
  if (nodes_[static_cast<size_t>(node)].parentsRead) return;
  const ParentRins parents = parents_(rinOf(node));
  const int father = parents.father > 0 ? nodeOf(parents.father) : -1;
  const int mother = parents.mother > 0 ? nodeOf(parents.mother) : -1;
  // Taken only now, since nodeOf may grow nodes_ and move its elements.
  Node& read = nodes_[static_cast<size_t>(node)];
  read.father = father;
  read.mother = mother;
  read.parentsRead = true;
}

void ParentGraph::throwLoop(const std::vector<int>& path, int repeated) {
  // The path may begin below the loop: with RINs 9, 12, 7, 5 on it and 12 repeated, the loop is
  // 12, 7, 5, turned to 5, 12, 7 and closed with 5.
  std::vector<int> loop(std::find(path.begin(), path.end(), repeated), path.end());
  AncestorLoop found;
  for (int node : loop) found.rins.push_back(rinOf(node));
  std::rotate(found.rins.begin(), std::min_element(found.rins.begin(), found.rins.end()), found.rins.end());
  found.rins.push_back(found.rins.front());
  // The people of the loop tell it from now on; the rest of the path is left unmeasured by the caller.
  for (int node : loop) {
    nodes_[static_cast<size_t>(node)].state = State::kInLoop;
    loops_[node] = found;
  }
  throw found;
}

void ParentGraph::measureHeights(int start) {
  struct Step {
    int node;
    int nextParent;  // 0 father, 1 mother, 2 done
  };
  std::vector<Step> steps;
  std::vector<int> path;
  auto enter = [&](int node) {
    // Every node in this state has its entry in loops_, written by throwLoop.
    if (nodes_[static_cast<size_t>(node)].state == State::kInLoop) throw loops_.at(node);
    readParents(node);
    nodes_[static_cast<size_t>(node)].state = State::kOnPath;
    steps.push_back({node, 0});
    path.push_back(node);
  };
  if (nodes_[static_cast<size_t>(start)].state == State::kDone) return;
  try {
    enter(start);
    while (!steps.empty()) {
      Step& step = steps.back();
      // Both references may dangle once enter has grown the vectors, so entering a parent is the
      // last thing a round does.
      Node& node = nodes_[static_cast<size_t>(step.node)];
      // Both parents are done by now, so their heights are final.
      if (step.nextParent == 2) {
        const int father = node.father;
        const int mother = node.mother;
        int height = 0;
        for (int parent : {father, mother}) {
          if (parent >= 0) height = std::max(height, nodes_[static_cast<size_t>(parent)].height + 1);
        }
        node.height = height;
        node.state = State::kDone;
        steps.pop_back();
        path.pop_back();
        continue;
      }
      const int parent = step.nextParent++ == 0 ? node.father : node.mother;
      if (parent < 0) continue;
      const State state = nodes_[static_cast<size_t>(parent)].state;
      // A parent still on the path is also a descendant of this person.
      if (state == State::kOnPath) throwLoop(path, parent);
      if (state != State::kDone) enter(parent);
    }
  } catch (...) {
    // Whatever ends the walk (a loop found or met again, a failed read), the people still on its path are
    // left unmeasured, so that a later walk through them does not take them for a loop of its own.
    for (int node : path) {
      Node& left = nodes_[static_cast<size_t>(node)];
      if (left.state == State::kOnPath) left.state = State::kUnseen;
    }
    throw;
  }
}

std::vector<int> ParentGraph::ancestryOf(int node) {
  measureHeights(node);
  if (seen_.size() < nodes_.size()) seen_.resize(nodes_.size(), 0);
  // A new number makes all older marks in seen_ stale without clearing them.
  ++walk_;
  std::vector<int> ancestry{node};
  seen_[static_cast<size_t>(node)] = walk_;
  for (size_t i = 0; i < ancestry.size(); ++i) {
    const Node& person = nodes_[static_cast<size_t>(ancestry[i])];
    for (int parent : {person.father, person.mother}) {
      if (parent >= 0 && seen_[static_cast<size_t>(parent)] != walk_) {
        seen_[static_cast<size_t>(parent)] = walk_;
        ancestry.push_back(parent);
      }
    }
  }
  // Collecting goes by generations and can put a parent too early: if the father is also the
  // mother's father, it gives person, father, mother, and the heights 2, 0, 1 turn that into
  // person, mother, father.
  std::stable_sort(ancestry.begin(), ancestry.end(), [&](int a, int b) { return heightOf(a) > heightOf(b); });
  return ancestry;
}

}  // namespace gorven
