// What the program writes never damages anything: no write goes through a link, a chart that fails leaves
// the old chart whole, and every failure names its cause.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogue_ending.h"
#include "platform/base/cleanup.h"
#include "tests/app/program_scenario.h"
#include "tests/commands/command_run.h"
#include "tests/support/memoryless_files.h"
#include "tests/support/texts.h"

namespace gorven::test {
namespace {

const std::vector<std::string> kDatabaseFiles = {"indiv2.dat", "marr2.dat", "name2.dat"};

std::string databaseBytes(const Folder& data) {
  std::string bytes;
  for (const std::string& name : kDatabaseFiles) bytes += data.read(name);
  return bytes;
}

void link(const Folder& folder, const std::string& name, const std::string& target) {
  ASSERT_EQ(symlink(target.c_str(), (folder.path() + name).c_str()), 0) << name;
}

// Builds the index of RIN 1 and charts it to the chart file.
void ahnentafelToDisk(MemoryConsole& console) {
  console.type("");
  console.press("AD");
}

// Builds the index of RIN 1 and charts the line from RIN 2 down to it to the chart file.
void descendantToDisk(MemoryConsole& console) {
  console.type("");
  console.press("D");
  console.type("2");
  console.press("Y");
  console.type("1");
  console.press("YD");
  console.type("Title");
}

// Answers the index question with C, then builds the index of RIN 1 and charts it on the screen.
void rebuild(MemoryConsole& console) {
  console.press("C");
  console.type("");
  console.press("AN");
}

TEST(FileSafetyTest, NoLinkLetsTheProgramWriteIntoTheDatabase) {
  static const struct {
    const char* link;  // in the working folder
    const char* target;
    void (*answer)(MemoryConsole&);
  } cases[] = {
      {"data/AHNENTAF.TXT", "indiv2.dat", ahnentafelToDisk},
      {"data/descdat.txt", "name2.dat", descendantToDisk},
      {"newdat.tmp", "data/name2.dat", ahnentafelToDisk},
      {"newdat.idx", "data/marr2.dat", ahnentafelToDisk},
      {"gorven.idx", "data/indiv2.dat", rebuild},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    ProgramScenario s;
    s.writeData(kSmallFamily);
    const std::string before = databaseBytes(s.data);
    link(s.work, c.link, c.target);
    s.console.type("data");
    c.answer(s.console);
    s.console.press("QK");
    EXPECT_EQ(s.run(), kExitNormal) << s.console.dump();
    EXPECT_EQ(databaseBytes(s.data), before);
    // The link itself is replaced or removed; what it pointed to is untouched.
    EXPECT_FALSE(std::filesystem::is_symlink(s.work.path() + c.link));
  }
}

// A link at the index's name, whose target is gone, is no index: the build replaces it as it would an old
// index, and a run that ends before it made an index leaves the link as it was.
TEST(FileSafetyTest, ALinkToNothingAtTheIndexsNameIsReplacedByTheBuildAndLeftByARunThatMakesNone) {
  for (bool build : {true, false}) {
    SCOPED_TRACE(build);
    ProgramScenario s;
    s.writeData(kSmallFamily);
    link(s.work, "gorven.idx", s.work.path() + "gone.idx");
    s.console.type("data");
    if (build) {
      s.console.type("");
      s.console.press("ANQK");
      EXPECT_EQ(s.run(), kExitNormal) << s.console.dump();
    } else {
      EXPECT_THROW(s.run(), InputEnded);  // at the base RIN
    }
    EXPECT_EQ(std::filesystem::is_symlink(s.work.path() + "gorven.idx"), !build);
    EXPECT_EQ(std::filesystem::is_regular_file(s.work.path() + "gorven.idx"), build);
  }
}

// Runs the Ahnentafel chart of the small family to both targets, answering a failure with A.
int chartToBothThenAbort(ProgramScenario& s) {
  s.writeData(kSmallFamily);
  s.data.write("AHNENTAF.TXT", "last week's chart\r\n");
  s.console.type("data");
  s.console.type("");
  s.console.press("ABA");
  return s.run();
}

TEST(FileSafetyTest, AChartThatEndsBeforeItIsDoneLeavesTheOldChartWholeAndNothingElse) {
  static const struct {
    const char* name;
    bool printerOffLine;
    bool diskFull;
    const char* cause;
  } cases[] = {
      {"the printer goes off line, then abort", true, false, "printer off line"},
      {"the disk is full, then abort", false, true, "data/AHNENTAF.TXT: No space left on device."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramScenario s;
    if (c.printerOffLine) s.printer.goOffLineAt(20, 100);
    if (c.diskFull) {
      s.recorder.failNext(FileCall::kWriteLine, "data/AHNENTAF.TXT",
                          Status::IoError("data/AHNENTAF.TXT: No space left on device."), -1);
    }
    EXPECT_EQ(chartToBothThenAbort(s), kExitAborted);
    EXPECT_NE(s.console.dump().find("\n" + std::string(c.cause) + "\n"), std::string::npos)
        << s.console.dump();
    EXPECT_EQ(s.data.read("AHNENTAF.TXT"), "last week's chart\r\n");
    EXPECT_EQ(s.data.listing(),
              (std::vector<std::string>{"AHNENTAF.TXT", "indiv2.dat", "marr2.dat", "name2.dat"}));
  }
}

TEST(FileSafetyTest, AChartLeftWhenTheInputEndsLeavesTheOldChartWhole) {
  ProgramScenario s;
  s.writeData(kSmallFamily);
  s.data.write("descdat.txt", "last week's chart\r\n");
  s.console.type("data");
  s.console.type("");
  s.console.press("D");
  s.console.type("2");
  s.console.press("Y");
  s.console.type("1");
  s.console.press("YD");  // the input ends at the title
  EXPECT_THROW(s.run(), InputEnded);
  EXPECT_EQ(s.data.read("descdat.txt"), "last week's chart\r\n");
  EXPECT_EQ(s.data.listing(),
            (std::vector<std::string>{"descdat.txt", "indiv2.dat", "marr2.dat", "name2.dat"}));
}

// Memory exhausted ends the dialogue with its one line; the files of the index build it was making go.
TEST(FileSafetyTest, MemoryExhaustedEndsTheDialogueAndLeavesNoUnfinishedFile) {
  ProgramScenario s;
  s.writeData(kSmallFamily);
  const std::vector<std::string> before = s.work.listing();
  s.console.type("data");
  s.console.type("");
  MemorylessFiles files(s.recorder);
  const DialogueEnding ending = runDialogueToItsEnd(s.console, s.dialogueFiles(files), s.printer);
  EXPECT_EQ(ending.exitStatus, kExitOutOfMemory);
  EXPECT_EQ(ending.message, "out of memory");
  EXPECT_EQ(s.work.listing(), before);
}

TEST(FileSafetyTest, AChartFileNameTakenByAFolderIsAFailureThatSaysSo) {
  ProgramScenario s;
  s.writeData(kSmallFamily);
  std::filesystem::create_directory(s.data.path() + "AHNENTAF.TXT");
  s.console.type("data");
  s.console.type("");
  s.console.press("ADA");
  EXPECT_EQ(s.run(), kExitAborted);
  const std::string screen = s.console.dump();
  EXPECT_NE(screen.find("Unknown Error Encountered.  Program Terminating.\n"
                        "data/AHNENTAF.TXT: Is a directory.\n\n"
                        "Enter <A>bort, or <R>etry"),
            std::string::npos)
      << screen;
}

// The descendant command finds its line among the ancestor entries it keeps in memory: it writes its chart
// and nothing else, and a temporary folder that is not there does not hinder it.
TEST(FileSafetyTest, TheDescendantCommandWritesNothingButItsChart) {
  RunFixture fixture;
  fixture.writeData(kSmallFamily);
  std::vector<std::string> expected = fixture.work.listing();
  expected.push_back("chart.txt");
  std::sort(expected.begin(), expected.end());
  const std::string gone = fixture.work.path() + "gone";
  const CommandRun run(fixture.work.path(),
                       {"descendant", "data", "--ancestor", "2", "--descendant", "1", "-o", "chart.txt"},
                       nullptr, -1, gone.c_str());
  EXPECT_EQ(run.status, 0) << run.errors();
  EXPECT_EQ(run.errors(), "");
  EXPECT_EQ(fixture.work.listing(), expected);
  EXPECT_NE(fixture.work.read("chart.txt").find("Tobias  ASHDOWN is the father of Mara  ASHDOWN"),
            std::string::npos);
}

}  // namespace
}  // namespace gorven::test
