/*
 * Works out how two individuals are related by blood. The constructor marks the ancestors they
 * share, counts the lines of descent up to them on each side, picks the nearest and turns these
 * into sorted relationships; the order is fixed, as each step reads the tables of those before.
 * Afterwards lines spells out the individuals along a relationship. Tables of a side go by place
 * in its ancestry, and `place` maps a node to it, or to -1. The walks need an ancestry that begins
 * with the individual itself and lists everyone before their parents.
 */
#include "kinship/common_ancestry.h"

#include <algorithm>
#include <set>
#include <utility>

namespace gorven {

CommonAncestry::CommonAncestry(ParentGraph& pedigree, int a, int b) : graph_(pedigree) {
  a_.ancestry = pedigree.ancestryOf(a);
  b_.ancestry = pedigree.ancestryOf(b);
  const size_t nodes = pedigree.nodeCount();
  for (Side* side : {&a_, &b_}) {
    side->place.assign(nodes, -1);
    for (size_t i = 0; i < side->ancestry.size(); ++i) {
      side->place[static_cast<size_t>(side->ancestry[i])] = static_cast<int>(i);
    }
  }
  common_.assign(nodes, false);
  for (int node : a_.ancestry) {
    if (b_.place[static_cast<size_t>(node)] >= 0) {
      common_[static_cast<size_t>(node)] = true;
      ++commonCount_;
    }
  }
  countLines(a_);
  countLines(b_);
  relate(nearestCommonAncestors());
}

// For each place, maps a line's length in generations to the number of such lines, handed up from
// child to parent. Someone who is a parent of both the individual's father and mother ends with
// two lines of length 2. The counts are big integers because they can double with every generation
// of intermarriage.
void CommonAncestry::countLines(Side& side) const {
  side.lines.assign(side.ancestry.size(), {});
  side.children.assign(side.ancestry.size(), {});
  // The individual reaches itself by one line of length 0, from which the other lines grow.
  side.lines[0][0] = 1;
  for (size_t i = 0; i < side.ancestry.size(); ++i) {
    const int node = side.ancestry[i];
    // Lines end at the first common ancestor they meet. Going on would count the same kinship
    // again through that ancestor's own parents.
    if (side.lines[i].empty() || common_[static_cast<size_t>(node)]) continue;
    for (int parent : {graph_.fatherOf(node), graph_.motherOf(node)}) {
      if (parent < 0) continue;
      const auto up = static_cast<size_t>(side.place[static_cast<size_t>(parent)]);
      for (const auto& [length, count] : side.lines[i]) side.lines[up][length + 1] += count;
      side.children[up].push_back(static_cast<int>(i));
    }
  }
}

std::vector<int> CommonAncestry::nearestCommonAncestors() const {
  // A common ancestor is not a nearest one when one of its descendants is common too; every such
  // descendant lies in A's ancestry, below it.
  std::vector<bool> commonBelow(a_.ancestry.size(), false);
  std::vector<int> nearest;
  for (size_t i = 0; i < a_.ancestry.size(); ++i) {
    const int node = a_.ancestry[i];
    const bool common = common_[static_cast<size_t>(node)];
    if (common && !commonBelow[i]) nearest.push_back(node);
    // The mark travels upward from any common ancestor: for siblings the parents are nearest,
    // while the grandparents, common as well, are marked and left out.
    if (!common && !commonBelow[i]) continue;
    for (int parent : {graph_.fatherOf(node), graph_.motherOf(node)}) {
      if (parent >= 0) commonBelow[static_cast<size_t>(a_.place[static_cast<size_t>(parent)])] = true;
    }
  }
  return nearest;
}

// One child on the lines with a known other parent is enough. When no such child has one, the
// answer is false, so a relationship is not called half merely because a parent is unrecorded.
bool CommonAncestry::onlyOneOfACouple(int ancestor) const {
  for (const Side* side : {&a_, &b_}) {
    for (int child : side->children[static_cast<size_t>(side->place[static_cast<size_t>(ancestor)])]) {
      const int node = side->ancestry[static_cast<size_t>(child)];
      const int other = graph_.fatherOf(node) == ancestor ? graph_.motherOf(node) : graph_.fatherOf(node);
      if (other >= 0) return true;
    }
  }
  return false;
}

void CommonAncestry::relate(const std::vector<int>& nearest) {
  for (int ancestor : nearest) {
    const std::map<int, mpz_class>& upLines =
        a_.lines[static_cast<size_t>(a_.place[static_cast<size_t>(ancestor)])];
    const std::map<int, mpz_class>& downLines =
        b_.lines[static_cast<size_t>(b_.place[static_cast<size_t>(ancestor)])];
    // Each pairing of lengths is a relationship of its own: an ancestor 2 and 3 generations above
    // A and 2 above B yields two.
    for (const auto& [up, linesUp] : upLines) {
      for (const auto& [down, linesDown] : downLines) {
        relationships_.push_back({{ancestor}, up, down, linesUp, linesDown, false});
      }
    }
  }
  // A husband and wife with the same lines are one couple.
  std::set<std::pair<int, int>> couples;
  for (const Side* side : {&a_, &b_}) {
    // Pairs with an unknown parent, -1, get in too but match nothing, as an ancestor's node is
    // never negative.
    for (int node : side->ancestry) couples.emplace(graph_.fatherOf(node), graph_.motherOf(node));
  }
  std::vector<Relationship> merged;
  std::vector<bool> taken(relationships_.size(), false);
  for (size_t i = 0; i < relationships_.size(); ++i) {
    if (taken[i]) continue;
    Relationship relationship = relationships_[i];
    for (size_t j = i + 1; j < relationships_.size() && relationship.through.size() == 1; ++j) {
      const Relationship& other = relationships_[j];
      // Line counts must agree as well as lengths. They differ when one partner also has lines
      // through a child with someone else, and then the two stay separate.
      if (taken[j] || other.up != relationship.up || other.down != relationship.down ||
          other.linesUp != relationship.linesUp || other.linesDown != relationship.linesDown) {
        continue;
      }
      const int one = relationship.through[0];
      const int two = other.through[0];
      // `through` puts the father first, whichever of the two was met first.
      if (couples.count({one, two}) > 0) relationship.through = {one, two};
      if (couples.count({two, one}) > 0) relationship.through = {two, one};
      if (relationship.through.size() == 2) taken[j] = true;
    }
    // When one individual descends from the other, `up` or `down` is 0 and half has no meaning.
    relationship.half = relationship.through.size() == 1 && relationship.up > 0 && relationship.down > 0 &&
                        onlyOneOfACouple(relationship.through[0]);
    merged.push_back(std::move(relationship));
  }
  relationships_ = std::move(merged);
  // Closest first, by total generations; of equal totals the more even pair leads, so 2 and 2
  // comes before 1 and 3. The smaller `up` and then the RIN settle the remaining ties.
  std::sort(relationships_.begin(), relationships_.end(), [&](const Relationship& x, const Relationship& y) {
    if (x.up + x.down != y.up + y.down) return x.up + x.down < y.up + y.down;
    if (std::max(x.up, x.down) != std::max(y.up, y.down))
      return std::max(x.up, x.down) < std::max(y.up, y.down);
    if (x.up != y.up) return x.up < y.up;
    return graph_.rinOf(x.through[0]) < graph_.rinOf(y.through[0]);
  });
}

// Walks down from the ancestor to the individual at place 0, so a finished line is reversed to
// start with the individual. `line` is restored on return, which lets one vector serve the whole
// search.
void CommonAncestry::linesUpTo(const Side& side, int place, int length, size_t most, std::vector<int>& line,
                               std::vector<std::vector<int>>& found) const {
  line.push_back(side.ancestry[static_cast<size_t>(place)]);
  if (length == 0) {
    if (place == 0) found.emplace_back(line.rbegin(), line.rend());
  } else {
    for (int child : side.children[static_cast<size_t>(place)]) {
      if (found.size() >= most) break;
      // Only a child with a line of exactly the remaining length is entered, so no branch is a
      // dead end.
      if (side.lines[static_cast<size_t>(child)].count(length - 1) > 0) {
        linesUpTo(side, child, length - 1, most, line, found);
      }
    }
  }
  line.pop_back();
}

// Pairs every line up with every line down until `most` are made. For a couple the lines run
// through the first of the two.
std::vector<std::vector<int>> CommonAncestry::lines(const Relationship& relationship, size_t most) const {
  const auto ancestor = static_cast<size_t>(relationship.through[0]);
  std::vector<int> line;
  std::vector<std::vector<int>> upLines;
  std::vector<std::vector<int>> downLines;
  linesUpTo(a_, a_.place[ancestor], relationship.up, most, line, upLines);
  linesUpTo(b_, b_.place[ancestor], relationship.down, most, line, downLines);
  std::vector<std::vector<int>> pairs;
  for (const std::vector<int>& up : upLines) {
    for (const std::vector<int>& down : downLines) {
      if (pairs.size() == most) return pairs;
      std::vector<int>& pair = pairs.emplace_back(up);
      // The ancestor already ends the upward half, so the downward one skips it: A, P, G and B, Q,
      // G join to A, P, G, Q, B.
      pair.insert(pair.end(), down.rbegin() + 1, down.rend());
    }
  }
  return pairs;
}

}  // namespace gorven
