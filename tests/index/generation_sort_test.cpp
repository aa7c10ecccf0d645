#include "index/generation_sort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/index_entries.h"

namespace gorven::test {
namespace {

// The walk's order for a full pedigree of `generations` generations: an individual, then the father's
// whole ancestry, then the mother's.
void appendPreOrder(uint64_t number, int generations, std::vector<uint64_t>& numbers) {
  if (generations == 0) return;
  numbers.push_back(number);
  appendPreOrder(2 * number, generations - 1, numbers);
  appendPreOrder(2 * number + 1, generations - 1, numbers);
}

TEST(GenerationSortTest, WalkOrderComesBackInAscendingOrderOfNumber) {
  std::vector<uint64_t> walkOrder;
  appendPreOrder(1, 6, walkOrder);
  // A line of fathers far beyond the full generations.
  for (int k = 6; k <= 52; ++k) walkOrder.push_back(uint64_t{1} << k);

  GenerationSort entries;
  for (uint64_t number : walkOrder)
    entries.add(entryOf(static_cast<double>(number), static_cast<float>(number % 97)));

  std::vector<uint64_t> numbers;
  entries.forEach([&](const IndexEntry& entry) {
    numbers.push_back(static_cast<uint64_t>(entry.number));
    EXPECT_EQ(entry.rin.value(), static_cast<float>(numbers.back() % 97));
  });
  EXPECT_EQ(entries.size(), walkOrder.size());
  ASSERT_EQ(numbers.size(), walkOrder.size());
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(numbers.front(), 1u);
  EXPECT_EQ(numbers.back(), uint64_t{1} << 52);
}

}  // namespace
}  // namespace gorven::test
