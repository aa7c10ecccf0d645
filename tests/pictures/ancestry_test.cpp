/*
 * Checks that ancestorsByNumber gives 2^generations places indexed by Ahnentafel number, with a
 * default Rin wherever nobody is recorded.
 */
#include "pictures/ancestry.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/pictures/picture_families.h"

namespace gorven::test {
namespace {

TEST(AncestryTest, AncestorsStandAtTheirAhnentafelNumbers) {
  test::CousinFamily family;
  const PafStore store = family.openStore();
  std::vector<Rin> expected(64);
  for (int number = 1; number <= 11; ++number) expected[static_cast<size_t>(number)] = rinOfNumber(number);
  // 16 and 22 are the fathers' numbers of 8 and 11: one man reached twice, whose parents therefore
  // repeat at 32, 33 and 44, 45.
  expected[16] = expected[22] = Rin(12);
  expected[17] = expected[23] = Rin(13);
  expected[32] = expected[44] = Rin(14);
  expected[33] = expected[45] = Rin(15);
  EXPECT_EQ(ancestorsByNumber(store, Rin(1), 6), expected);
  std::vector<Rin> alone(8);
  alone[1] = Rin(17);
  EXPECT_EQ(ancestorsByNumber(store, Rin(17), 3), alone);
}

}  // namespace
}  // namespace gorven::test
