/*
 * Feeds the program whole dialogues from an input file and checks the transcript, the error text,
 * the exit status and the files left behind. The answers go in as one string, a line per question,
 * so their order must follow the dialogue. One test also changes HOME in its own process, which
 * the started program inherits.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/e2e/program_run.h"
#include "tools/writer/family_writer.h"

namespace gorven::test {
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
  // Even after the answer K there is no index file: the folder holds just the sample copy it began
  // with.
  EXPECT_EQ(folder.listing(), (std::vector<std::string>{"sample", "sample/indiv2.dat", "sample/marr2.dat",
                                                        "sample/name2.dat"}));
}

TEST(ScriptModeTest, InputEndingEarlyEndsTheProgramWithAMessageAndStatusTwo) {
  // The second input gets through a chart, so an index exists when the answers run out and the
  // message says it was kept; the first ends before a database is found.
  static const struct {
    const char* input;
    const char* shown;
    const char* errors;
  } cases[] = {
      {"missing\n", "Path missing/ not found", "gorven: input ended before the program did.\n"},
      {"sample\n\nA\nN\n", "<A>nother run or <Q>uit",
       "gorven: input ended before the program did; index kept.\n"},
  };
  for (const auto& c : cases) {
    RunFolder folder;
    ProgramResult result = runWithInput(folder.path(), c.input);
    EXPECT_NE(result.output.find(c.shown), std::string::npos) << result.output;
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.exitStatus, 2);
  }
}

// The home folder is the one $HOME names; the screens show the folder the program looked in.
TEST(ScriptModeTest, ATildeAtTheFolderPromptIsTheHomeFolder) {
  TempFolder home;
  writer::Family family;
  ASSERT_TRUE(writer::parseFamily(R"(
person 1 F surname="Ashdown" given="Mara"
)",
                                  &family)
                  .ok());
  std::filesystem::create_directory(home.path() + "paf");
  ASSERT_TRUE(writer::writeDatabase(family, home.path() + "paf/").ok());
  // The program started below takes $HOME from this process; it is set back afterwards.
  const char* ownHome = std::getenv("HOME");
  // Copied, since setenv may invalidate the pointer from getenv; an empty optional means HOME must
  // be unset again.
  const std::optional<std::string> kept = ownHome ? std::optional<std::string>(ownHome) : std::nullopt;
  // The path ends in a slash, cut off here so that ~/nothing expands with one slash, as expected
  // below, not two.
  setenv("HOME", home.path().substr(0, home.path().size() - 1).c_str(), 1);
  RunFolder folder;
  // R asks for the folder again, the empty line accepts the base RIN offered, and D writes the
  // chart to a file beside the database.
  ProgramResult result = runWithInput(folder.path(), "~/nothing\nR\n~/paf\n\nA\nD\nQ\nK\n");
  kept ? setenv("HOME", kept->c_str(), 1) : unsetenv("HOME");
  EXPECT_EQ(result.exitStatus, 0) << result.output << result.errors;
  EXPECT_NE(result.output.find("data files ?  ~/nothing\n\n              Path " + home.path() +
                               "nothing/ not found"),
            std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("ASHDOWN, Mara (1)"), std::string::npos) << result.output;
  EXPECT_TRUE(std::filesystem::exists(home.path() + "paf/AHNENTAF.TXT"));
}

}  // namespace
}  // namespace gorven::test
