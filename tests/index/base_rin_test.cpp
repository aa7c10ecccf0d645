/*
 * Types answers into a console held in memory and checks the RIN that askBaseRin returns and where
 * its question lands on the screen.
 */
#include "index/base_rin.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/support/memory_console.h"

namespace gorven::testing {
namespace {

// Zero, negative and infinite answers come back as they are; no range is applied at this level.
// 123456789 becomes 123456792 because floats of that size are 8 apart.
TEST(BaseRinTest, TypedTextGivesItsNumericValueAndAnEmptyLineGivesOne) {
  static const struct {
    const char* typed;
    float rin;
  } cases[] = {
      {"", 1},
      {"25", 25},
      {" 7 ", 7},
      {"abc", 0},
      {"   ", 0},
      {"1.5", 1.5f},
      {"&H10", 16},
      {"-2", -2},
      {"123456789", 123456792},
      {"1e39", std::numeric_limits<float>::infinity()},
  };
  for (const auto& c : cases) {
    MemoryConsole console;
    console.type(c.typed);
    EXPECT_EQ(askBaseRin(console), c.rin) << '"' << c.typed << '"';
  }
}

TEST(BaseRinTest, QuestionStandsAtColumnFifteenWithRinBright) {
  MemoryConsole console;
  console.type("12");
  askBaseRin(console);
  EXPECT_EQ(console.rowText(3), "              Enter base RIN  <ENTER> IF 1 : 12");
  // 25 is the indent of 14 plus the 11 characters of "Enter base ".
  EXPECT_EQ(console.rowColours(3), std::string(25, '7') + "FFF" + std::string(19, '7'));
  EXPECT_EQ(console.row(), 4);
}

TEST(BaseRinTest, BehindAnUnfinishedLineTheQuestionFollowsOneEmptyLine) {
  MemoryConsole console;
  // The text leaves the cursor on row 5, so the question comes on row 7.
  console.moveTo(5, 1);
  console.print("Use <E>xisting Index file or <C>reate new one ?");
  console.type("");
  askBaseRin(console);
  EXPECT_EQ(console.rowText(6), "");
  EXPECT_EQ(console.rowText(7), "              Enter base RIN  <ENTER> IF 1 :");
}

}  // namespace
}  // namespace gorven::testing
