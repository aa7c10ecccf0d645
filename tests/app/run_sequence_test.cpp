/*
 * Runs whole dialogues to check the life of the ancestor index: when it is built, reused,
 * replaced, kept or erased, and what the question about an existing index says of its origin and
 * state. The index lies in the working folder, not in the data folder, so it outlasts a run and an
 * execution and can meet a different or changed database. Tests therefore often run twice on one
 * scenario: the first run leaves an index, something may be altered, and the second run must react
 * to it. Index sizes count entries of 12 bytes, so RIN 1 with both parents gives 36.
 */
#include "app/run_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/app/program_scenario.h"
#include "tests/support/texts.h"

namespace gorven::test {
namespace {

using test::occurrences;
using test::ProgramScenario;

// Every screen the user saw before an input, joined: what a whole dialogue showed.
std::string everything(const ProgramScenario& s) {
  // The screens are joined in input order, each closed by a dashed line, and the final screen
  // follows. A text that stays on the screen over two inputs is counted twice, which matters where
  // occurrences are compared with 1.
  std::string all;
  for (const auto& screen : s.console.screensAtInput()) all += screen + "----\n";
  return all + s.console.dump();
}

// Every run starts on the small family's database in the data folder.
class RunSequenceTest : public ::testing::Test {
 protected:
  // The test framework makes a new fixture for each test, so no index carries over from one test
  // to the next.
  RunSequenceTest() { s.writeData(test::kSmallFamily); }

  ProgramScenario s;
};

// Types the data folder, builds the index of `baseRin`, shows an Ahnentafel chart on the screen only.
void buildAndChart(ProgramScenario& s, const std::string& baseRin) {
  // Expects that no index question comes up, since it queues no answer for one: the second line
  // goes straight to the base RIN, where an empty line means 1. Afterwards the dialogue waits at
  // the question about another run, so callers go on with A or Q.
  s.console.type("data");
  s.console.type(baseRin);
  s.console.press("AN");
}

// Both runs belong to one execution. The second answers E, so no base RIN is queued for it, and a
// rebuild would take the wrong input.
TEST_F(RunSequenceTest, IndexIsReusedInAFurtherRun) {
  buildAndChart(s, "");
  s.console.press("A");  // another run
  s.console.type("data");
  s.console.press("xE");  // x is ignored
  s.console.press("AN");
  s.console.press("QK");
  EXPECT_EQ(s.run(), kExitNormal);
  std::string all = everything(s);
  // Only the first run may ask for a base RIN; a second occurrence would mean that the index was
  // built again.
  EXPECT_EQ(occurrences(all, "Enter base RIN"), 1u);
  const auto& screens = s.console.screensAtInput();
  auto question = std::find_if(screens.begin(), screens.end(), [](const std::string& screen) {
    return screen.find("Use <E>xisting") != std::string::npos;
  });
  // Has to stop the test on failure, because the next check dereferences the iterator.
  ASSERT_NE(question, screens.end()) << all;
  EXPECT_NE(question->find("              Enter drive:\\path of PAF data files ?  data\n\n"
                           "              There is an existing index file for data\n"
                           "              It was built for base RIN 1.\n\n"
                           "              Use <E>xisting Index file or <C>reate new one ?\n"),
            std::string::npos)
      << *question;
  EXPECT_TRUE(s.console.scriptDone());
  EXPECT_TRUE(s.files->fileExists("gorven.idx"));
}

TEST_F(RunSequenceTest, IndexQuestionRowsAndColours) {
  buildAndChart(s, "");
  s.console.press("QK");
  // Without the index of this first run the question would not be asked, so the rest is pointless
  // if it fails.
  ASSERT_EQ(s.run(), kExitNormal);
  s.console.type("data");
  EXPECT_THROW(s.run(), InputEnded);  // stops at the question
  EXPECT_EQ(s.console.rowText(9), "              There is an existing index file for data");
  // The 14 blanks and the 36 characters of "There is an existing index file for " make 50 in the
  // normal colour; the folder name follows highlighted.
  EXPECT_EQ(s.console.rowColours(9), std::string(50, '7') + "FFFF");
  EXPECT_EQ(s.console.rowText(10), "              It was built for base RIN 1.");
  EXPECT_EQ(s.console.rowText(12), "              Use <E>xisting Index file or <C>reate new one ?");
  // Only the two key letters are highlighted: 14 + 5 characters come before E, 24 lie between E
  // and C, and 16 follow.
  EXPECT_EQ(s.console.rowColours(12),
            std::string(19, '7') + "F" + std::string(24, '7') + "F" + std::string(16, '7'));
  // The question does not end its line.
  EXPECT_EQ(s.console.row(), 12);
}

TEST_F(RunSequenceTest, IndexIsReusedAcrossExecutions) {
  buildAndChart(s, "");
  s.console.press("QK");
  ASSERT_EQ(s.run(), kExitNormal);
  std::string built = s.work.read("gorven.idx");
  // Three entries of 12 bytes: the base person, the father and the mother.
  EXPECT_EQ(built.size(), 36u);

  // A console of its own stands for a new start of the program, which can know of the index only
  // through the files in the working folder.
  test::MemoryConsole second;
  second.type("data");
  second.press("E");
  second.press("AN");
  second.press("QK");
  EXPECT_EQ(runDialogue(second, s.dialogueFiles(), s.printer), kExitNormal);
  // Using an existing index must leave its bytes as they were.
  EXPECT_EQ(s.work.read("gorven.idx"), built);
  EXPECT_EQ(occurrences(second.dump(), "Enter base RIN"), 0u);
}

TEST_F(RunSequenceTest, CreateBuildsANewIndex) {
  buildAndChart(s, "");
  s.console.press("A");
  s.console.type("data");
  // The lower-case letter is queued on purpose: both cases of a key have to be accepted.
  s.console.press("c");
  s.console.type("2");  // a base without parents
  s.console.press("AN");
  s.console.press("QK");
  EXPECT_EQ(s.run(), kExitNormal);
  // RIN 2 has no parents in the small family, so a single entry of 12 bytes replaces the earlier
  // 36.
  EXPECT_EQ(s.work.read("gorven.idx").size(), 12u);
  // The base-RIN question follows the unfinished index question after one empty line.
  std::string all = everything(s);
  // The first line break ends the question's own line and the second makes the empty one.
  EXPECT_NE(all.find("Use <E>xisting Index file or <C>reate new one ?\n\n"
                     "              Enter base RIN  <ENTER> IF 1 :"),
            std::string::npos)
      << all;
}

TEST_F(RunSequenceTest, EmptyIndexIsRebuiltWithoutAsking) {
  // A file without a single entry is treated as no index, so the script of buildAndChart fits
  // without an answer to the index question.
  s.work.write("gorven.idx", "");
  buildAndChart(s, "");
  s.console.press("QK");
  EXPECT_EQ(s.run(), kExitNormal);
  std::string all = everything(s);
  EXPECT_EQ(occurrences(all, "Use <E>xisting"), 0u);
  EXPECT_EQ(s.work.read("gorven.idx").size(), 36u);
}

TEST_F(RunSequenceTest, EraseAtTheEndDeletesTheIndex) {
  buildAndChart(s, "");
  // Q declines another run and e, in lower case, asks for the erasure; the index and its info file
  // have to go together.
  s.console.press("Qe");
  EXPECT_EQ(s.run(), kExitNormal);
  EXPECT_FALSE(s.files->fileExists("gorven.idx"));
  EXPECT_FALSE(s.files->fileExists("gorven.idx.info"));
  EXPECT_NE(s.console.dump().find("              Do you want to <K>eep or <E>rase your Index file ?"),
            std::string::npos);
}

TEST_F(RunSequenceTest, QuitAtTheSearchEndsWithoutTheIndexQuestion) {
  s.console.type("data");
  s.console.type("");
  s.console.press("D");
  // The three empty lines answer the RIN, surname and given-name fields; the name fields are read
  // only because the RIN line is empty.
  s.console.type("");
  s.console.type("");
  s.console.type("");
  s.console.press("Q");  // at the search-again question
  EXPECT_EQ(s.run(), kExitNormal);
  EXPECT_TRUE(s.console.scriptDone());
  EXPECT_EQ(occurrences(s.console.dump(), "Index file ?"), 0u);
  // Quitting here passes by the keep-or-erase question, so the index built earlier in the run
  // stays.
  EXPECT_TRUE(s.files->fileExists("gorven.idx"));
}

// What happens to the database or the index between an execution that builds the index in "data" and
// one that types `folder`.
struct IndexInfoCase {
  const char* name;
  // Typed as it stands in the second execution, and expected in the same spelling on row 9.
  const char* folder;
  // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
  // scenario through the parameter.
  void (*meanwhile)(ProgramScenario&);
  // Below the line that names the folder; none, one or two.
  std::vector<std::string> lines;
};

// The info file without its line of `key`, as the program wrote it before it told that.
void forgetInfoLine(ProgramScenario& run, const std::string& key) {
  std::string info = run.work.read("gorven.idx.info");
  // The key must be in the file: otherwise find gives npos and erase throws. The first match
  // counts, so the key and its blank must not occur earlier.
  const size_t line = info.find(key + " ");
  // The count takes in the line break: for "base 1\r\n" the \n stands 7 places after the start, so
  // 7 + 1 = 8 characters go and the next line moves up whole.
  info.erase(line, info.find('\n', line) + 1 - line);
  run.work.write("gorven.idx.info", info);
}

// The info file as the program wrote it before it told the index's size (and its checksum).
void forgetTheIndexSize(ProgramScenario& run) {
  forgetInfoLine(run, "index");
  forgetInfoLine(run, "checksum");
}

// The index as long as it was, with another RIN in its first entry.
void changeAnEntry(ProgramScenario& run) {
  std::string index = run.work.read("gorven.idx");
  // Byte 10 lies in the first entry, bytes 0 to 11. Flipping one bit is certain to change it while
  // the length stays 36, so a size check alone cannot notice it.
  index[10] = static_cast<char>(index[10] ^ 0x01);
  run.work.write("gorven.idx", index);
}

TEST(IndexInfoScenarioTest, TheIndexQuestionSaysWhenTheIndexWasBuiltElsewhereOrFromOtherFiles) {
  const std::string unknown = "Nothing tells which database this index was built for.";
  const std::string incomplete = "The index is incomplete or was changed since it was built.";
  const std::string sameFolder = "It was built for base RIN 1.";
  // The first expected line tells the index's origin, and a second, where there is one, tells that
  // the database or the index has changed since.
  const IndexInfoCase cases[] = {
      {"the same database", "data", [](ProgramScenario&) {}, {sameFolder}},
      {"the same folder typed otherwise", "./data", [](ProgramScenario&) {}, {sameFolder}},
      {"another folder",
       "other",
       [](ProgramScenario& run) { run.writeData(test::kSmallFamily, "other/"); },
       {"It was built for data, base RIN 1."}},
      {"a database file has changed",
       "data",
       [](ProgramScenario& run) {
         // The earlier bytes stay as they are and the file only grows, which already has to count
         // as a change.
         run.data.write("name2.dat", run.data.read("name2.dat") + std::string(21, ' '));
       },
       {sameFolder, "The database has changed since it was built."}},
      {"a database file has gone",
       "data",
       [](ProgramScenario& run) { std::filesystem::remove(run.data.path() + "marr2.dat"); },
       {sameFolder, "The database has changed since it was built."}},
      {"an index without its info",
       "data",
       [](ProgramScenario& run) { std::filesystem::remove(run.work.path() + "gorven.idx.info"); },
       {unknown}},
      {"an index cut short by whole entries",
       "data",
       [](ProgramScenario& run) { std::filesystem::resize_file(run.work.path() + "gorven.idx", 12); },
       {sameFolder, incomplete}},
      {"an index cut short within an entry, from another folder",
       "other",
       [](ProgramScenario& run) {
         // The copy holds the same family, yet the index must still be reported as built for data:
         // the folder decides, not the content.
         run.writeData(test::kSmallFamily, "other/");
         std::filesystem::resize_file(run.work.path() + "gorven.idx", 30);
       },
       {"It was built for data, base RIN 1.", incomplete}},
      {"an index cut short within an entry, without its info",
       "data",
       [](ProgramScenario& run) {
         // 30 bytes are two and a half entries, so the damage shows from the length alone, even
         // with the info file gone.
         std::filesystem::resize_file(run.work.path() + "gorven.idx", 30);
         std::filesystem::remove(run.work.path() + "gorven.idx.info");
       },
       {unknown, incomplete}},
      {"an info file of the earlier form, which does not tell the size",
       "data",
       forgetTheIndexSize,
       {sameFolder}},
      {"an index of the right size with another entry",
       "data",
       changeAnEntry,
       {sameFolder, "The index was changed since it was built."}},
      {"an info file of the earlier form, which tells no checksum, and another entry",
       "data",
       [](ProgramScenario& run) {
         // With the checksum line gone and the size still right at 36, nothing is left to reveal
         // the altered entry, so no second line is expected.
         forgetInfoLine(run, "checksum");
         changeAnEntry(run);
       },
       {sameFolder}},
      {"an info file of the earlier form and an index cut short within an entry",
       "data",
       [](ProgramScenario& run) {
         forgetTheIndexSize(run);
         // No size is recorded any more, but 30 is not a multiple of 12, which is enough to call
         // the index incomplete.
         std::filesystem::resize_file(run.work.path() + "gorven.idx", 30);
       },
       {sameFolder, incomplete}},
  };
  for (const IndexInfoCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramScenario s;
    s.writeData(test::kSmallFamily);
    buildAndChart(s, "1");  // an index of 36 bytes
    s.console.press("QK");
    ASSERT_EQ(s.run(), kExitNormal);
    c.meanwhile(s);
    // Read after the alteration, so that the comparison at the end shows whether merely asking the
    // question touched the file.
    const std::string index = s.work.read("gorven.idx");
    s.console.type(c.folder);
    EXPECT_THROW(s.run(), InputEnded);  // stops at the index question
    EXPECT_EQ(s.console.rowText(9),
              "              There is an existing index file for " + std::string(c.folder));
    for (size_t i = 0; i < c.lines.size(); ++i) {
      const int row = 10 + static_cast<int>(i);
      EXPECT_EQ(s.console.rowText(row), "              " + c.lines[i]);
      EXPECT_EQ(s.console.rowColours(row).find('F'), std::string::npos);  // colour 7 all along
    }
    // One line puts the question on row 12, two put it on row 13. As the row above it must be
    // empty, a missing or surplus line is noticed too.
    const int question = 11 + static_cast<int>(c.lines.size());
    EXPECT_EQ(s.console.rowText(question - 1), "");
    EXPECT_EQ(s.console.rowText(question), "              Use <E>xisting Index file or <C>reate new one ?");
    EXPECT_EQ(s.work.read("gorven.idx"), index);
  }
}

// The first index differs from the second in both folder and base RIN, so anything left over from
// the old info file would show.
TEST_F(RunSequenceTest, CreateReplacesTheIndexAndWhatItWasBuiltFrom) {
  buildAndChart(s, "2");
  s.console.press("QK");
  ASSERT_EQ(s.run(), kExitNormal);
  s.writeData(test::kSmallFamily, "other/");
  s.console.type("other");
  s.console.press("C");
  s.console.type("1");
  s.console.press("ANQK");
  ASSERT_EQ(s.run(), kExitNormal);
  const std::string info = s.work.read("gorven.idx.info");
  // Searching for both lines as one string also checks their order and their CR LF endings.
  EXPECT_NE(info.find("typed other\r\nbase 1\r\n"), std::string::npos) << info;
}

}  // namespace
}  // namespace gorven::test
