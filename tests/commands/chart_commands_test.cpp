// The chart commands give the dialogue's charts: the same bytes in the file, the same bytes on the
// printer, for the same choices.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands/command_failure.h"
#include "tests/app/program_scenario.h"
#include "tests/commands/command_run.h"
#include "tests/support/families.h"
#include "tests/support/texts.h"

namespace gorven::test {
namespace {

// The base's parents are cousins: 8 and 9 are grandparents of both, and 10 and 11 stand above 8 twice.
constexpr const char* kCousins = R"(
person 1 M surname="Ashdown" given="Lukas" born="14 Mar 1962"
person 2 M surname="Ashdown" given="Tobias"
person 3 F surname="Kell" given="Ines"
person 4 M surname="Ashdown" given="Bram" died="Abt 1931"
person 5 F surname="Vey" given="Hanna"
person 6 M surname="Kell" given="Oskar"
person 7 F surname="Marlow" given="Ruth"
person 8 M surname="Brant" given="Ansel" given2="Tobias"
person 9 F surname="Hübenthal" given="Scholastika"
person 10 M surname="Brant" given="Jörg"
person 11 F surname="Rößling" given="Walpurga"
couple 1 husband=2 wife=3
couple 2 husband=4 wife=5
couple 3 husband=6 wife=7
couple 4 husband=8 wife=9
couple 5 husband=10 wife=11
child 1 of 1
child 2 of 2
child 3 of 3
child 4 of 4
child 6 of 4
child 8 of 5
)";

// A line of `generations` fathers above the base, each with a mother: the chart meets the end of
// generation 52.
std::string longLine(int generations) {
  std::vector<Child> line;
  // Each child is given as child, father, mother: step 0 is {1, 3, 2}, step 1 {3, 5, 4}. The base
  // is generation 1, so 55 steps reach generation 56, past the limit.
  for (int g = 0; g < generations; ++g) line.push_back({2 * g + 1, 2 * g + 3, 2 * g + 2});
  return familyOf(line);
}

// What the dialogue is asked for, and the command that asks for the same.
struct ChartCase {
  // Also names the case in the trace of a failure.
  const char* name;
  std::vector<std::string> command;
  // Only a pointer is kept, so the text must outlive the case.
  const char* family = nullptr;  // the sample's when null
  enum { kAhnentafel, kDescendant } chart = kAhnentafel;
  // For a descendant chart whose command has no --base, this is the descendant's own RIN, so both
  // sides number the ancestors from the same person.
  const char* base = "";  // typed at the base-RIN question: empty for 1
  char outputKey = 'D';   // D for the disk file, B for the file and the printer
  // The descendant chart's choices, by RIN, and its title.
  const char* ancestor = "";
  // The dialogue takes RINs only, while the command may be given a name; the two must mean the
  // same individual.
  const char* descendant = "";
  const char* title = "";
  // Whether the index build says that paths go beyond generation 52 and waits for a key.
  bool cutAt52 = false;
  // What the command says on standard error.
  const char* errors = "";
};

std::vector<ChartCase> chartCases() {
  // Static because the cases returned below hold pointers into these strings; locals would be gone
  // before the test reads them.
  static const std::string kLongLine = longLine(55);
  // RIN 2 is the father of RIN 1 and of himself, so his line upwards has no end and only the limit
  // on generations stops it.
  static const std::string kOwnFather = familyOf({{1, 2, 3}, {2, 2, 0}});
  // The names test the lookup as well as the chart: "Hubenthal" must find Hübenthal, and
  // "ambrunner, günther" in small letters must find RIN 2.
  return {
      {.name = "the sample's chart", .command = {"ahnentafel", "data"}},
      {.name = "the sample's chart of another base, printed",
       .command = {"ahnentafel", "data", "--base", "8", "--print"},
       .base = "8",
       .outputKey = 'B'},
      {.name = "the sample's line by a name",
       .command = {"descendant", "data", "--ancestor", "HÜBENTHAL", "--descendant", "1", "--title",
                   "The Hübenthal line"},
       .chart = ChartCase::kDescendant,
       .ancestor = "37",
       .descendant = "1",
       .title = "The Hübenthal line"},
      {.name = "the sample's line in another base's index, printed",
       .command = {"descendant", "data", "--ancestor=16", "--descendant", "ambrunner, günther", "--base", "1",
                   "--print", "--title=Xaver"},
       .chart = ChartCase::kDescendant,
       .base = "1",
       .outputKey = 'B',
       .ancestor = "16",
       .descendant = "2",
       .title = "Xaver"},
      {.name = "a line without a title",
       .command = {"descendant", "data", "--ancestor", "36", "--descendant", "8"},
       .chart = ChartCase::kDescendant,
       .base = "8",
       .ancestor = "36",
       .descendant = "8"},
      {.name = "cousins", .command = {"ahnentafel", "data"}, .family = kCousins},
      {.name = "cousins, printed",
       .command = {"ahnentafel", "data", "--print"},
       .family = kCousins,
       .outputKey = 'B'},
      {.name = "a cousin's line",
       .command = {"descendant", "data", "--ancestor", "Hubenthal", "--descendant", "ASHDOWN, Lukas",
                   "--title", "Cousins"},
       .family = kCousins,
       .chart = ChartCase::kDescendant,
       .ancestor = "9",
       .descendant = "1",
       .title = "Cousins"},
      {.name = "a line beyond generation 52",
       .command = {"ahnentafel", "data"},
       .family = kLongLine.c_str(),
       .cutAt52 = true},
      {.name = "an individual who is his own father",
       .command = {"ahnentafel", "data"},
       .family = kOwnFather.c_str(),
       .cutAt52 = true},
      {.name = "his own father's longest line",
       .command = {"descendant", "data", "--ancestor", "2", "--descendant", "1", "--print", "--title",
                   "Loop"},
       .family = kOwnFather.c_str(),
       .chart = ChartCase::kDescendant,
       .outputKey = 'B',
       .ancestor = "2",
       .descendant = "1",
       .title = "Loop",
       .cutAt52 = true,
       .errors = "gorven: this line has 53 generations; the shortest has 2 (--nearest charts it)\n"},
  };
}

// Types the dialogue's answers for the case: the index of its base, the chart, quit, erase the index.
void answerDialogue(ProgramScenario& s, const ChartCase& c) {
  // The whole script is queued before the program runs, so the answers must stand in the order of
  // the questions; one too many or too few shifts all that follow.
  s.console.type("data");
  s.console.type(c.base);
  // The notice about generation 52 comes while the index is built, before the menu, so its key
  // goes between the base and the chart's letter.
  if (c.cutAt52) s.console.press(" ");
  if (c.chart == ChartCase::kAhnentafel) {
    s.console.press(std::string("A") + c.outputKey);
  } else {
    s.console.press("D");
    s.console.type(c.ancestor);
    // Each individual is confirmed before the next question.
    s.console.press("Y");
    s.console.type(c.descendant);
    s.console.press("Y");
    s.console.press(std::string(1, c.outputKey));
    // The title is asked for even when the case has none, so an empty answer is still typed.
    s.console.type(c.title);
    // Only the descendant chart waits for a key before it prints; the Ahnentafel chart goes to the
    // printer without one.
    if (c.outputKey == 'B') s.console.press(" ");
  }
  // Q leaves the program and E erases the index, so the data folder is left without it for the
  // command's run.
  s.console.press("QE");
}

// Both kinds of family end up in the folder "data", the name the dialogue and the commands use.
void writeDatabase(ProgramScenario& s, const char* family) {
  if (family != nullptr) {
    s.writeData(family);
    return;
  }
  copySample(s.work.path() + "data/");
}

TEST(ChartCommandsTest, WriteAndPrintTheDialoguesChartsByteForByte) {
  for (const ChartCase& c : chartCases()) {
    SCOPED_TRACE(c.name);
    // A new scenario for each case, so that no file or print job of an earlier one is counted.
    ProgramScenario s;
    writeDatabase(s, c.family);
    answerDialogue(s, c);
    ASSERT_EQ(s.run(), kExitNormal) << s.console.dump();
    // Leftover keys would mean that the dialogue asked fewer questions than the case expects, and
    // its chart could then be a different one.
    ASSERT_TRUE(s.console.scriptDone()) << s.console.dump();
    const std::string chartFile =
        c.chart == ChartCase::kAhnentafel ? "data/AHNENTAF.TXT" : "data/descdat.txt";
    // Read before the file is removed. The listing below is taken after the removal, so it holds
    // only what was there before any chart.
    const std::string dialogueChart = s.work.read(chartFile);
    std::filesystem::remove(s.work.path() + chartFile);
    const std::vector<std::string> before = s.work.listing();

    FakePrinter printer;
    const CommandRun run(s.work.path(), c.command, &printer);
    // Status and errors are checked apart: the line of 53 generations brings a message on standard
    // error, yet the command still succeeds.
    EXPECT_EQ(run.status, kExitDone) << run.errors();
    EXPECT_EQ(run.errors(), c.errors);
    EXPECT_EQ(run.output(), dialogueChart);
    EXPECT_EQ(printer.jobs(), s.printer.jobs());
    // Two empty job lists would also be equal, so the count makes sure that a printed case did
    // print, and that the others did not.
    EXPECT_EQ(printer.jobs().size(), c.outputKey == 'B' ? 1u : 0u);
    // The command must leave the folder as it found it, with neither a chart nor an index behind.
    EXPECT_EQ(s.work.listing(), before);
  }
}

TEST(ChartCommandsTest, WriteTheChartToAFileWholeOrToStandardOutputForADash) {
  ProgramScenario s;
  s.writeData(kCousins);
  const CommandRun toStandardOutput(s.work.path(), {"ahnentafel", "data", "-o", "-"});
  const CommandRun toFile(s.work.path(), {"ahnentafel", "data", "-o", "chart.txt"});
  EXPECT_EQ(toFile.status, kExitDone);
  // With a file named, nothing of the chart may reach standard output.
  EXPECT_EQ(toFile.output(), "");
  EXPECT_EQ(s.work.read("chart.txt"), toStandardOutput.output());
  // The two charts could be equal and both cut short; the closing line shows that they are whole.
  EXPECT_TRUE(toStandardOutput.output().ends_with("the terminal\r\n"));
}

TEST(ChartCommandsTest, PrintOnTheDestinationAndInTheModeAskedFor) {
  ProgramScenario s;
  s.writeData(kCousins);
  FakePrinter printer;
  const CommandRun run(
      s.work.path(), {"ahnentafel", "data", "--print", "--printer", "attic", "--print-as", "raw"}, &printer);
  EXPECT_EQ(run.status, kExitDone) << run.errors();
  // The settings are what the command asked of the printer; the job itself goes to the fake one.
  EXPECT_EQ(run.printerSettings.destination, "attic");
  EXPECT_EQ(run.printerSettings.mode, PrinterMode::kRaw);
  EXPECT_EQ(printer.jobs().size(), 1u);
}

// Each ancestor in full at the lowest number held, a reference at every further one, nothing above it.
TEST(ChartCommandsTest, OnceListsEachAncestorInFullOnceAndRefersToItElsewhere) {
  // Ansel (RIN 8) is the father of Bram at number 4 and of Oskar at 6, so he holds 8 and 12, and
  // Scholastika 9 and 13. The higher numbers become "see 8" and "see 9". Ansel's parents appear at
  // 16 and 17 only; 24 and 25, above the reference at 12, are left out.
  ProgramScenario s;
  s.writeData(kCousins);
  const CommandRun run(s.work.path(), {"ahnentafel", "data", "--once"});
  EXPECT_EQ(run.status, kExitDone) << run.errors();
  const std::string heading = std::string(29, '+') + " Generation ";
  // Spelled out in full because the layout is uneven: generation 1 has no blanks after its number
  // and the later ones three, a full entry ends in a blank and a reference does not, and "b:" is
  // there without a date while "d:" appears only for Bram, who has one.
  const std::string expected = blanks(28) +
                               "AHNENTAFEL CHART\r\n"
                               "\r\n" +
                               heading + " 1" + std::string(32, '+') +
                               "\r\n"
                               " 1  ASHDOWN, Lukas (1) b: 14 Mar 1962 \r\n"
                               "\r\n" +
                               heading + " 2   " + std::string(32, '+') +
                               "\r\n"
                               " 2  ASHDOWN, Tobias (2) b: \r\n"
                               " 3  KELL, Ines (3) b: \r\n"
                               "\r\n" +
                               heading + " 3   " + std::string(32, '+') +
                               "\r\n"
                               " 4  ASHDOWN, Bram (4) b: \r\n"
                               "                     d: Abt  1931 \r\n"
                               " 5  VEY, Hanna (5) b: \r\n"
                               " 6  KELL, Oskar (6) b: \r\n"
                               " 7  MARLOW, Ruth (7) b: \r\n"
                               "\r\n" +
                               heading + " 4   " + std::string(32, '+') +
                               "\r\n"
                               " 8  BRANT, Ansel Tobias (8) b: \r\n"
                               " 9  HÜBENTHAL, Scholastika (9) b: \r\n"
                               " 12  BRANT, Ansel Tobias (8) see 8\r\n"
                               " 13  HÜBENTHAL, Scholastika (9) see 9\r\n"
                               "\r\n" +
                               heading + " 5   " + std::string(32, '+') +
                               "\r\n"
                               " 16  BRANT, Jörg (10) b: \r\n"
                               " 17  RÖßLING, Walpurga (11) b: \r\n"
                               "\r\n" +
                               std::string(35, '+') + " THE END " + std::string(35, '+') +
                               "\r\n"
                               "\r\n"
                               "     Created by GORVEN.EXE - genealogy charts for the terminal\r\n";
  EXPECT_EQ(run.output(), expected);
}

}  // namespace
}  // namespace gorven::test
