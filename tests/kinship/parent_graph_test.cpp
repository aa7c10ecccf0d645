// The graph of parents: heights, and loops of the parents links found and told again.

#include "kinship/parent_graph.h"

#include <gtest/gtest.h>

#include <vector>

namespace gorven::test {
namespace {

// 1 and 2 are each other's fathers; 3 is the son of 1, 4 the son of 3, 5 the son of 4.
ParentRins loopedParents(int rin) {
  switch (rin) {
    case 1:
      return {2, 0};
    case 2:
      return {1, 0};
    case 3:
      return {1, 0};
    case 4:
      return {3, 0};
    case 5:
      return {4, 0};
    default:
      return {};
  }
}

// Everyone below the loop meets it, in any order of asking and again: a person whose walk met the loop
// already found is no loop of their own for the next walk through them.
TEST(ParentGraphTest, EveryoneBelowALoopTellsTheSameLoop) {
  for (const std::vector<int>& order : {std::vector<int>{1, 3, 4, 5, 3}, {5, 4, 3, 2}, {3, 5, 1, 4}}) {
    ParentGraph graph(loopedParents);
    for (const int rin : order) {
      SCOPED_TRACE(rin);
      try {
        graph.measure(graph.nodeOf(rin));
        ADD_FAILURE() << "no loop told";
      } catch (const AncestorLoop& loop) {
        EXPECT_EQ(loop.text(), "1, 2, 1");
      }
    }
  }
}

TEST(ParentGraphTest, AChildIsOneHigherThanTheHigherParent) {
  // 3 is the child of 1 and 2; 4 the child of 3 and 2.
  ParentGraph graph([](int rin) -> ParentRins {
    if (rin == 3) return {1, 2};
    if (rin == 4) return {3, 2};
    return {};
  });
  const std::vector<int> ancestry = graph.ancestryOf(graph.nodeOf(4));
  std::vector<int> rins;
  for (const int node : ancestry) rins.push_back(graph.rinOf(node));
  ASSERT_EQ(rins.size(), 4u);
  EXPECT_EQ(rins[0], 4);
  EXPECT_EQ(rins[1], 3);
  EXPECT_EQ(graph.heightOf(graph.nodeOf(4)), 2);
  EXPECT_EQ(graph.heightOf(graph.nodeOf(2)), 0);
}

}  // namespace
}  // namespace gorven::test
