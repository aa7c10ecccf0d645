// Two programs started in one working folder: the index belongs to the first for as long as it holds it.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/program_run.h"

namespace gorven::test {
namespace {

TEST(SharedFolderTest, ASecondProgramCannotTakeTheIndexOfTheFirstUntilItHasEnded) {
  RunFolder folder;
  PipedRun first(folder.path());
  first.type("sample\n\n");
  ASSERT_TRUE(first.waitFor("hnentafel ?"));
  const Folder work(folder.path());
  const std::string index = work.read("gorven.idx");

  // The second wants the index: a report that names the first and nothing else, retried once, then abort.
  ProgramResult second = runWithInput(folder.path(), "sample\nR\nA\n");
  const std::string report = "\nThe index gorven.idx is in use by another GORVEN (process " +
                             std::to_string(first.pid()) + ").\n\nEnter <A>bort, or <R>etry\n";
  EXPECT_EQ(second.exitStatus, 1);
  const size_t firstReport = second.output.find(report);
  ASSERT_NE(firstReport, std::string::npos) << second.output;
  EXPECT_NE(second.output.find(report, firstReport + 1), std::string::npos) << "after the retry";
  EXPECT_EQ(second.output.find("Device I/O error"), std::string::npos) << second.output;

  // The first charts its own index, untouched.
  EXPECT_EQ(work.read("gorven.idx"), index);
  first.type("A\nN\nQ\nK\n");
  const ProgramResult firstEnd = first.end();
  EXPECT_EQ(firstEnd.exitStatus, 0);
  EXPECT_NE(firstEnd.output.find(" 1  AMBRUNNER, Lukas Emil (1)"), std::string::npos);

  // Once the first has ended, the index is free again and no lock is left behind.
  ProgramResult third = runWithInput(folder.path(), "sample\nE\nA\nN\nQ\nK\n");
  EXPECT_EQ(third.exitStatus, 0) << third.output;
  EXPECT_EQ(folder.listing(),
            (std::vector<std::string>{"gorven.idx", "gorven.idx.info", "sample", "sample/indiv2.dat",
                                      "sample/marr2.dat", "sample/name2.dat"}));
}

}  // namespace
}  // namespace gorven::test
