#include <gtest/gtest.h>

#include "tests/e2e/program_run.h"

namespace gorven::testing {
namespace {

TEST(ScriptModeTest, AMissingFolderThenQuitGivesTheTranscriptAndANormalEnd) {
  RunFolder folder;
  ProgramResult result = runWithInput(folder.path(), "missing\nQ\nQ\nK\n");
  std::string indent(14, ' ');
  EXPECT_TRUE(result.output.starts_with(std::string(34, ' ') + "GORVEN.EXE\n" + std::string(27, ' ') +
                                        "Version 1.3, 19 Aug 1992\n"))
      << result.output;
  EXPECT_NE(
      result.output.find("\n\n\n\n" + indent + "Enter drive:\\path of PAF data files ?  missing\n\n" +
                         indent + "Path missing/ not found\n\n" + indent + "Press <R>e-enter or <Q>uit\n"),
      std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(indent + "Do you want to <K>eep or <E>rase your Index file ?"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find('\x1b'), std::string::npos) << "no escape sequences";
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"sample", "sample/indiv2.dat", "sample/marr2.dat",
                                                        "sample/name2.dat"}));
}

TEST(ScriptModeTest, InputEndingEarlyEndsTheProgramWithAMessageAndStatusTwo) {
  RunFolder folder;
  ProgramResult result = runWithInput(folder.path(), "missing\n");
  EXPECT_NE(result.output.find("Path missing/ not found"), std::string::npos) << result.output;
  EXPECT_NE(result.errors, "");
  EXPECT_EQ(result.exitStatus, 2);
}

}  // namespace
}  // namespace gorven::testing
