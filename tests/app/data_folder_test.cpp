/*
 * Checks the part of the dialogue that asks for the data folder: how the typed text becomes a
 * path, what the screen shows, and how a folder without usable data is answered. Apart from the
 * path table, each test queues typed lines and keys on an in-memory console, runs the whole
 * dialogue and then looks at what was shown or left on disk. The script has to be queued before
 * run(); when it runs out, run() throws InputEnded, which serves to stop at a chosen question.
 * Rows count from 1, and in colour strings 7 is normal text and F highlighted text.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/app/program_scenario.h"

namespace gorven::test {
namespace {

using test::ProgramScenario;

// The text is 53 characters long and ends in the two blanks before the typed answer; substr(0, 51)
// drops them where a whole screen is compared, because rows there carry no trailing blanks.
const std::string kPrompt = "              Enter drive:\\path of PAF data files ?  ";
// One digit for each character of kPrompt, 14 + 6 + 11 + 4 + 3 + 15 = 53, so a change of the
// prompt's length has to be made here too.
const std::string kPromptColours =
    std::string(14, '7') + "777777" + "FFFFFFFFFFF" + "7777" + "FFF" + std::string(15, '7');

TEST(DataFolderTest, FolderTextGetsOneSlashAndTheHomeFolderForATilde) {
  // The pairs fix the edges of the rule: a slash is added unless the text ends in one, a backslash
  // does not count as one, blanks stay, and a tilde is replaced only when it stands alone or
  // before a slash.
  static const struct {
    const char* typed;
    const char* folder;
  } cases[] = {
      {"", "/"},
      {"data", "data/"},
      {"data/", "data/"},
      {"C:", "C:/"},
      {"a\\", "a\\/"},
      {" x ", " x /"},
      {"~", "/home/anna/"},
      {"~/", "/home/anna/"},
      {"~/paf", "/home/anna/paf/"},
      {"~anna", "~anna/"},
  };
  for (const auto& c : cases) EXPECT_EQ(dataFolderOf(c.typed, "/home/anna"), c.folder) << c.typed;
}

TEST(DataFolderTest, BannerThenPromptOnRowSeven) {
  ProgramScenario s;
  s.console.type("missing");
  // The first Q declines re-entry, the second declines another run, and K answers the index
  // question, so the dialogue reaches its normal end.
  s.console.press("QQK");
  EXPECT_EQ(s.run(), kExitNormal);
  const std::string& first = s.console.screensAtInput().front();
  EXPECT_EQ(first, std::string(34, ' ') + "GORVEN.EXE\n" + std::string(27, ' ') +
                       "Version 1.3, 19 Aug 1992\n" + std::string(20, ' ') +
                       "Ancestor charts from your PAF data files\n\n\n\n" + kPrompt.substr(0, 51) + "\n");
}

TEST(DataFolderTest, PromptColoursAndEcho) {
  ProgramScenario s;
  s.console.type("missing");
  EXPECT_THROW(s.run(), InputEnded);  // stops at the re-enter-or-quit question
  EXPECT_EQ(s.console.rowText(7), kPrompt + "missing");
  EXPECT_EQ(s.console.rowColours(7), kPromptColours + "7777777");
}

TEST(DataFolderTest, MissingFolderReportsPathNotFoundAndReEnters) {
  ProgramScenario s;
  s.console.type("nowhere");
  // x is not among the offered keys and must be passed over; R then asks for the folder again.
  s.console.press("xR");
  s.console.type("still-nowhere");
  EXPECT_THROW(s.run(), InputEnded);
  // Element 0 is the screen before the folder was typed; element 1 is the one before the first
  // key.
  const std::string& afterFirst = s.console.screensAtInput()[1];
  EXPECT_NE(afterFirst.find(kPrompt + "nowhere\n\n              Path nowhere/ not found\n\n"
                                      "              Press <R>e-enter or <Q>uit\n"),
            std::string::npos)
      << afterFirst;
  // After R the prompt stands directly below the dialogue.
  EXPECT_EQ(s.console.rowText(12), kPrompt + "still-nowhere");
  // The highlighted stretch is 8 long because the path is shown with its added slash: "nowhere/"
  // between "Path " (5) and " not found" (10).
  EXPECT_EQ(s.console.rowColours(9), std::string(14, '7') + "77777FFFFFFFF7777777777");
}

TEST(DataFolderTest, FolderWithoutDataShowsDataNotFound) {
  ProgramScenario s;
  // The file exists but holds no bytes, which counts as having no data rather than as a missing
  // path.
  s.work.write("empty/indiv2.dat", "");
  s.console.type("empty");
  EXPECT_THROW(s.run(), InputEnded);
  EXPECT_EQ(s.console.rowText(9), "              PAF data not found in empty/");
  // The highlight takes in "PAF" with the blank after it, 4 characters, and then the 6 of
  // "empty/".
  EXPECT_EQ(s.console.rowColours(9), std::string(14, '7') + "FFFF" + std::string(18, '7') + "FFFFFF");
  EXPECT_EQ(s.console.rowText(11), "              Press <R>e-enter or <Q>uit");
  EXPECT_EQ(s.console.rowColours(11), std::string(14, '7') + "7777777F" + std::string(13, '7') + "F7777");
  // The empty file stays: the database folder is never changed.
  EXPECT_EQ(s.work.listing(), (std::vector<std::string>{"empty", "empty/indiv2.dat"}));
}

TEST(DataFolderTest, EmptyAnswerTestsTheRootFolder) {
  ProgramScenario s;
  s.console.type("");
  EXPECT_THROW(s.run(), InputEnded);
  // The answer leads out of the scenario's own folder to the machine's root, so the row is checked
  // only where no indiv2.dat lies there.
  if (!std::filesystem::exists("/indiv2.dat")) {
    EXPECT_EQ(s.console.rowText(9), "              PAF data not found in /");
  }
}

TEST(DataFolderTest, DataFoundLeadsToTheIndexAndChangesNothingInTheFolder) {
  ProgramScenario s;
  s.writeData(test::kSmallFamily);
  auto before = s.work.listing();
  s.console.type("data");
  s.console.type("");    // base RIN 1
  s.console.press("A");  // Ahnentafel chart
  s.console.press("N");  // screen only
  s.console.press("Q");
  s.console.press("K");
  EXPECT_EQ(s.run(), kExitNormal);
  auto after = s.work.listing();
  // K kept the index, so its two files are taken out of the listing before it is compared with the
  // earlier one.
  for (const char* index : {"gorven.idx", "gorven.idx.info"}) {
    after.erase(std::remove(after.begin(), after.end(), index), after.end());
  }
  EXPECT_EQ(after, before);
}

TEST(DataFolderTest, FileNamesMatchWithoutRegardToCase) {
  ProgramScenario s;
  s.writeData(test::kSmallFamily, "dos/");
  for (const char* name : {"indiv2.dat", "marr2.dat", "name2.dat"}) {
    std::string upper = name;
    // toupper is defined only for EOF and the values of unsigned char, hence the cast of a
    // possibly negative char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::filesystem::rename(s.work.path() + "dos/" + name, s.work.path() + "dos/" + upper);
  }
  s.console.type("dos");
  s.console.type("");
  s.console.press("AN");
  EXPECT_THROW(s.run(), InputEnded);  // stops after the chart
  // Tobias is the father of RIN 1, so his name can appear only if the renamed files were found and
  // read.
  EXPECT_NE(s.console.dump().find("Tobias"), std::string::npos) << s.console.dump();
}

TEST(DataFolderTest, FurtherRunPromptsOnRowFour) {
  ProgramScenario s;
  s.console.type("missing");
  s.console.press("Q");
  s.console.press("a");  // another run
  s.console.type("missing");
  s.console.press("Q");
  s.console.press("Q");
  s.console.press("K");
  EXPECT_EQ(s.run(), kExitNormal);
  const auto& screens = s.console.screensAtInput();
  // The first folder, Q and a are inputs 0 to 2, so element 3 is the second run's prompt, below
  // three empty rows and without the banner.
  EXPECT_EQ(screens[3], "\n\n\n" + kPrompt.substr(0, 51) + "\n");
}

// No index is this execution's before a run reaches the index question; a kept one is a later start's, or
// another program's, whose lock this one does not hold.
TEST(DataFolderTest, EraseBeforeAnyIndexQuestionErasesNothingAndEndsNormally) {
  for (const bool keptIndex : {false, true}) {
    SCOPED_TRACE(keptIndex ? "with a kept index" : "without an index");
    ProgramScenario s;
    if (keptIndex) {
      s.writeData(kSmallFamily);
      s.console.type("data");
      s.console.type("");
      s.console.press("ANQK");
      ASSERT_EQ(s.run(), kExitNormal);
    }
    // Taken after the first run, so with a kept index the listing includes the files that E must
    // leave alone.
    const std::vector<std::string> before = s.work.listing();
    s.console.type("missing");
    s.console.press("QQ");  // no re-entry, no further run
    s.console.press("E");
    EXPECT_EQ(s.run(), kExitNormal);
    EXPECT_TRUE(s.console.scriptDone());
    EXPECT_EQ(s.console.dump().find("Unknown Error"), std::string::npos) << s.console.dump();
    EXPECT_EQ(s.work.listing(), before);
  }
}

// A folder or an indiv2.dat that is there but cannot be read is named with the cause, in the dialogue that
// offers R and Q; only a folder that does not exist is a path not found.
TEST(DataFolderTest, AFolderOrAnIndividualFileThatCannotBeReadIsNamedWithTheCause) {
  const bool superuser = geteuid() == 0;  // who reads every file and folder
  static const struct {
    const char* what;
    // Returns void because ASSERT_EQ may stand only in such a function; its failure leaves just
    // this function, and the case still runs on.
    void (*make)(const std::string& odd);
    bool onlyForOthers;
    std::string shown;  // row 9, the path highlighted
  } cases[] = {
      {"a named pipe",
       [](const std::string& odd) { ASSERT_EQ(mkfifo((odd + "indiv2.dat").c_str(), 0600), 0); }, false,
       "odd/indiv2.dat: Not a regular file."},
      {"a folder", [](const std::string& odd) { std::filesystem::create_directory(odd + "indiv2.dat"); },
       false, "odd/indiv2.dat: Is a directory."},
      {"a file without permission",
       [](const std::string& odd) {
         test::Folder(odd).write("indiv2.dat", "x");
         ASSERT_EQ(chmod((odd + "indiv2.dat").c_str(), 0), 0);
       },
       true, "odd/indiv2.dat: Permission denied."},
      {"a folder without permission", [](const std::string& odd) { ASSERT_EQ(chmod(odd.c_str(), 0), 0); },
       true, "odd/: Permission denied."},
  };
  for (const auto& c : cases) {
    // Permission bits do not hold back the superuser, who would get past the refusal these cases
    // expect.
    if (c.onlyForOthers && superuser) continue;
    SCOPED_TRACE(c.what);
    ProgramScenario s;
    std::filesystem::create_directories(s.work.path() + "odd");
    c.make(s.work.path() + "odd/");
    s.console.type("odd");
    EXPECT_THROW(s.run(), InputEnded);  // stops at the re-enter-or-quit question, never at the pipe
    // A folder of mode 0 cannot be listed or emptied by its ordinary owner, so access is given
    // back before the scenario ends.
    chmod((s.work.path() + "odd").c_str(), 0755);
    EXPECT_EQ(s.console.rowText(9), std::string(14, ' ') + c.shown);
    // The colon ends the path: 14 characters are highlighted for odd/indiv2.dat and 4 for odd/,
    // while the colon and the cause stay in the normal colour.
    const size_t path = c.shown.find(':');
    EXPECT_EQ(s.console.rowColours(9),
              std::string(14, '7') + std::string(path, 'F') + std::string(c.shown.size() - path, '7'));
    EXPECT_EQ(s.console.rowText(11), "              Press <R>e-enter or <Q>uit");
  }
}

}  // namespace
}  // namespace gorven::test
